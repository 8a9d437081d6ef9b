/*
 * Checks an emulated terminal against the program's own idea of the screen and puts the first
 * mismatch into words for a failing test. The picture check turns each model cell's character and
 * attribute into the glyph and colours expected, and stops at the first cell that differs, adding
 * the whole shown screen to the message. The cursor is not part of it, so a test that cares about
 * both calls both functions.
 */
#include "platform/terminal/shown_model.h"

#include <cstdio>

#include "platform/mazovia.h"

namespace kalidrox::support {
namespace {

std::string CodePoint(char32_t glyph) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(glyph));
  return text;
}

std::string Describe(const ShownColour& colour) {
  return colour.isDefault ? "default" : std::to_string(colour.index);
}

}  // namespace

std::string PictureDifference(const VirtualTerminal& shown, const ScreenBuffer& model,
                              int leftOutRow) {
  for (int row = 1; row <= kScreenRows; ++row) {
    if (row == leftOutRow) continue;
    // With leftOutRow 3, model row 2 is sought in terminal row 2, but model row 4 in terminal row
    // 3.
    const int shownRow = leftOutRow != 0 && row > leftOutRow ? row - 1 : row;
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell cell = model.At(column, row);
      // Bits 0-3 are the foreground, 4-6 the background and 7 the blink: 0x1E wants ANSI 11 on
      // ANSI 4.
      const int foreground = cell.attribute & 15;
      const int background = (cell.attribute >> 4) & 7;
      // Both halves must match: 0x17 wants index 7 on index 4, not the default, while 0x87 is
      // still the default colours, blinking.
      const bool own = foreground == 7 && background == 0;
      const ShownColour wantForeground =
          own ? ShownColour{.isDefault = true} : ShownColour{.index = kAnsiOfPc[foreground]};
      const ShownColour wantBackground =
          own ? ShownColour{.isDefault = true} : ShownColour{.index = kAnsiOfPc[background]};
      const ShownCell got = shown.At(column, shownRow);
      const char32_t wantGlyph = MazoviaGlyph(cell.character);
      if (got.glyph != wantGlyph || got.foreground != wantForeground ||
          got.background != wantBackground || got.blink != ((cell.attribute & 0x80) != 0)) {
        return "cell (" + std::to_string(column) + "," + std::to_string(row) +
               ") of the model: glyph " + CodePoint(got.glyph) + " fg " + Describe(got.foreground) +
               " bg " + Describe(got.background) + " blink " + std::to_string(got.blink) +
               ", wanted " + CodePoint(wantGlyph) + " fg " + Describe(wantForeground) + " bg " +
               Describe(wantBackground) + " blink " + std::to_string((cell.attribute & 0x80) != 0) +
               "\n" + shown.Text();
      }
    }
  }
  return "";
}

std::string CursorDifference(const VirtualTerminal& shown, int column, int row, CursorShape shape) {
  // For a hidden cursor the column and row are ignored.
  if (shape == CursorShape::Hidden) {
    return shown.CursorVisible() ? "cursor visible, wanted hidden" : "";
  }
  if (!shown.CursorVisible()) return "cursor hidden";
  // Any visible shape other than Block, Line included, is expected as an underline.
  const ShownCursorShape want =
      shape == CursorShape::Block ? ShownCursorShape::Block : ShownCursorShape::Underline;
  if (shown.CursorShape() != want) return "cursor shape differs";
  if (shown.CursorColumn() != column || shown.CursorRow() != row) {
    return "cursor at (" + std::to_string(shown.CursorColumn()) + "," +
           std::to_string(shown.CursorRow()) + "), wanted (" + std::to_string(column) + "," +
           std::to_string(row) + ")";
  }
  return "";
}

}  // namespace kalidrox::support
