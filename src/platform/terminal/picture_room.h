#pragma once

#include "platform/screen_buffer.h"

namespace kalidrox {

// The smallest terminal the program works on: one row short of the
// picture, as many terminals open.
inline constexpr int kLeastColumns = kScreenColumns;
inline constexpr int kLeastRows = kScreenRows - 1;

// How much of the 80x25 picture a terminal of its size shows.
enum class PictureRoom {
  Whole,
  AllButOneRow,  // one row of the picture left out (LeftOutRow)
  None,          // the notice instead
};

PictureRoom RoomOf(int columns, int rows);

// The row of the picture left out on a terminal one row short: row 1,
// where most screens have only a frame's top edge or their heading; row 2
// while the cursor stands on row 1. The bottom line, where every menu, prompt and message stands,
// and the cursor's row are always shown.
int LeftOutRow(int cursorRow);

}  // namespace kalidrox
