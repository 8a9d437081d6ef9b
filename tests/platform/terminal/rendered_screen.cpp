/*
 * Joins a screen renderer to an emulated terminal and supplies random pictures and checks for
 * tests. A drawing goes from the renderer into the capture; Flush takes the bytes out and writes
 * them to the emulator, so checks look at the effect of the bytes. PictureOf copies what the
 * emulator shows, so that pictures can be compared after their terminals are gone.
 */
#include "platform/terminal/rendered_screen.h"

#include <gtest/gtest.h>

#include "platform/terminal/shown_model.h"

namespace kalidrox::support {

// The capture is declared first in the class and so is built first: the renderer takes its screen
// and descriptor.
RenderedScreen::RenderedScreen(const char* terminalType, int rows, int columns, const char* locale)
    : capture_(terminalType, rows, columns, locale),
      renderer_(capture_.Screen(), capture_.OutputFd(),
                std::string_view(locale).ends_with("UTF-8")),
      shown_(rows, columns) {}

std::string RenderedScreen::Draw(const ScreenBuffer& screen, int column, int row,
                                 CursorShape shape) {
  renderer_.Draw(screen, column, row, shape);
  return Flush();
}

std::string RenderedScreen::Flush() {
  std::string bytes = capture_.TakeOutput();
  shown_.Write(bytes);
  return bytes;
}

ScreenBuffer RandomScreen(std::mt19937& random) {
  ScreenBuffer screen;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      if (random() % 3 == 0) {
        // Braces evaluate left to right, character before attribute, so one seed gives the same
        // picture each time.
        screen.At(column, row) =
            Cell{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())};
      }
    }
  }
  return screen;
}

ShownPicture PictureOf(const VirtualTerminal& shown) {
  ShownPicture picture{{}, shown.CursorColumn(), shown.CursorRow()};
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      picture.cells.push_back(shown.At(column, row));
    }
  }
  return picture;
}

void ExpectSamePicture(const ShownPicture& a, const ShownPicture& b) {
  EXPECT_EQ(a.cursorColumn, b.cursorColumn);
  EXPECT_EQ(a.cursorRow, b.cursorRow);
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    const ShownCell& x = a.cells[i];
    const ShownCell& y = b.cells[i];
    // The assertion leaves at the first differing cell. Index 81 is reported as cell 2,2: 81 % 80
    // + 1 and 81 / 80 + 1.
    ASSERT_TRUE(x.glyph == y.glyph && x.foreground == y.foreground &&
                x.background == y.background && x.blink == y.blink && x.bold == y.bold)
        << "cell " << i % kScreenColumns + 1 << "," << i / kScreenColumns + 1;
  }
}

void ExpectLooksLike(const ShownCell& cell, std::uint8_t attribute, ColourDepth depth) {
  // 0x1E is foreground 14 on background 1 with sixteen colours, but foreground 6 and bold with
  // eight.
  const int foreground = depth == ColourDepth::Sixteen ? attribute & 15 : attribute & 7;
  const int background = (attribute >> 4) & 7;
  const bool own = foreground == 7 && background == 0;
  EXPECT_EQ(cell.foreground,
            own ? ShownColour{.isDefault = true} : ShownColour{.index = kAnsiOfPc[foreground]});
  EXPECT_EQ(cell.background,
            own ? ShownColour{.isDefault = true} : ShownColour{.index = kAnsiOfPc[background]});
  EXPECT_EQ(cell.bold, depth == ColourDepth::Eight && (attribute & 8) != 0);
  EXPECT_EQ(cell.blink, (attribute & 0x80) != 0);
  EXPECT_FALSE(cell.reverse);
}

}  // namespace kalidrox::support
