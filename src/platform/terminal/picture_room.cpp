/*
 * Sorts terminal sizes by the room they leave: 80x24 gives AllButOneRow, 80x25 Whole, 79x25 None.
 */
#include "platform/terminal/picture_room.h"

namespace kalidrox {

PictureRoom RoomOf(int columns, int rows) {
  if (columns < kLeastColumns || rows < kLeastRows) return PictureRoom::None;
  return rows < kScreenRows ? PictureRoom::AllButOneRow : PictureRoom::Whole;
}

int LeftOutRow(int cursorRow) { return cursorRow == 1 ? 2 : 1; }

}  // namespace kalidrox
