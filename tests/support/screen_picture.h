#pragma once

#include <string>
#include <string_view>

#include "platform/screen_buffer.h"

namespace kalidrox::support {

// A screen test compares the screen with pictures written the way the
// screen looks:
//
//   EXPECT_EQ(TextPicture(screen), Picture(R"(
//   ╒═════════════ ELEMENT A ═════════════╕
//   │ Srednica w [m]   dA=0.05
//   ...
//   )"));
//   EXPECT_EQ(AttributePicture(screen), Picture(R"(
//   nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn    iiiiiiiiiiiiiiiii
//   ...
//   )"));
//
// Both pictures have one line per screen row, 25 in all, and leave off
// what trails a row: blanks in the text, cells in AttrNormal in the
// attributes (a row of AttrNormal alone is "n").

// The 25 rows as UTF-8, one line each, trailing blanks left off.
std::string TextPicture(const ScreenBuffer& screen);

// The rows top to bottom of the rectangle from (left, top) to (right,
// bottom), as UTF-8, one line each, trailing blanks left off: a part of the
// screen to compare with a Picture.
std::string TextPicture(const ScreenBuffer& screen, int left, int top, int right, int bottom);

// One letter per cell for its colour role: n AttrNormal, b AttrBright,
// k AttrBlink, K AttrBrightBlink, i AttrInverse, '.' the attribute the
// console starts with, '?' any other; trailing n left off each row, but a
// row keeps its first letter so that every row can be seen and counted.
std::string AttributePicture(const ScreenBuffer& screen);

// The same for the rectangle from (left, top) to (right, bottom).
std::string AttributePicture(const ScreenBuffer& screen, int left, int top, int right, int bottom);

// A picture written as a raw string: the line break right after R"( is
// dropped so that the rows line up in the source, and trailing blanks of
// every line are left off.
std::string Picture(std::string_view raw);

// The glyphs of the cells from column `first` to `last` of a row, as UTF-8,
// blanks kept: a part of a row that a test follows through time.
std::string CellText(const ScreenBuffer& screen, int first, int last, int row);

}  // namespace kalidrox::support
