/*
 * Draws the top and sides of the screen frame cell by cell, at positions that need the full-screen
 * window.
 */
#include "console/titled_frame.h"

namespace kalidrox {

void DrawTitledFrame(Console& console, PcText title) {
  // An odd remainder goes to the right: a title of 11 leaves 67, split into 33 and 34.
  const int fill = kScreenColumns - 2 - static_cast<int>(title.size());
  console.MoveTo(1, 1);
  console.Set(AttrNormal);
  console.WriteChar(U'╒'_pc);
  console.WriteRepeated(U'═'_pc, fill / 2);
  console.Set(AttrInverse);
  console.Write(title);
  console.Set(AttrNormal);
  console.WriteRepeated(U'═'_pc, fill - fill / 2);
  console.WriteChar(U'╕'_pc);
  for (int row = 2; row <= kScreenRows - 1; ++row) {
    console.MoveTo(1, row);
    console.WriteChar(U'│'_pc);
    console.MoveTo(kScreenColumns, row);
    console.WriteChar(U'│'_pc);
  }
}

}  // namespace kalidrox
