/*
 * Turns screen cells into UTF-8 through their Mazovia glyphs, leaving attributes out.
 */
#include "platform/screen_text.h"

#include "platform/mazovia.h"
#include "platform/utf8.h"

namespace kalidrox {

std::string ScreenRowText(const ScreenBuffer& screen, int row) {
  // Blankness goes by glyph, so a coloured blank is trimmed too; a blank row brings this to 0 and
  // gives an empty string.
  int last = kScreenColumns;
  while (last >= 1 && MazoviaGlyph(screen.At(last, row).character) == U' ') --last;
  std::string text;
  for (int column = 1; column <= last; ++column) {
    AppendUtf8(text, MazoviaGlyph(screen.At(column, row).character));
  }
  return text;
}

std::string ScreenText(const ScreenBuffer& screen) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    text += ScreenRowText(screen, row);
    text += '\n';
  }
  return text;
}

}  // namespace kalidrox
