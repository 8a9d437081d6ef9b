/*
 * Turns screen cells into plain text that a test can compare, one line per row. Text goes through
 * CellText, which converts each cell's character from Mazovia to UTF-8, while attributes become
 * letters. Picture trims the expected text by the same blank rule, so both sides of a comparison
 * match.
 */
#include "support/screen_picture.h"

#include <algorithm>

#include "platform/mazovia.h"
#include "platform/screen_text.h"
#include "platform/utf8.h"

namespace kalidrox::support {

namespace {

// The letter a cell of the attribute picture shows.
char AttributeLetter(std::uint8_t attribute) {
  // The blinking roles are the steady ones plus 128: 2 gives 130, and 10 gives 138.
  switch (attribute) {
    case 2:
      return 'n';
    case 10:
      return 'b';
    case 130:
      return 'k';
    case 138:
      return 'K';
    case 112:
      return 'i';
    case kStartupAttribute:
      return '.';
    default:
      return '?';
  }
}

}  // namespace

std::string TextPicture(const ScreenBuffer& screen) { return ScreenText(screen); }

std::string TextPicture(const ScreenBuffer& screen, int left, int top, int right, int bottom) {
  std::string picture;
  for (int row = top; row <= bottom; ++row) {
    std::string line = CellText(screen, left, right, row);
    // On a blank row find_last_not_of returns npos, and adding 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    picture += line;
    picture += '\n';
  }
  return picture;
}

std::string AttributePicture(const ScreenBuffer& screen) {
  return AttributePicture(screen, 1, 1, kScreenColumns, kScreenRows);
}

std::string AttributePicture(const ScreenBuffer& screen, int left, int top, int right, int bottom) {
  std::string picture;
  for (int row = top; row <= bottom; ++row) {
    std::string line;
    for (int column = left; column <= right; ++column) {
      line += AttributeLetter(screen.At(column, row).attribute);
    }
    // For a row of n alone the sum is 0 and max raises it to 1, keeping one letter. The rectangle
    // must be at least one column wide, as erase throws when its position is past the end.
    line.erase(std::max<std::size_t>(line.find_last_not_of('n') + 1, 1));
    picture += line;
    picture += '\n';
  }
  return picture;
}

std::string CellText(const ScreenBuffer& screen, int first, int last, int row) {
  std::string text;
  for (int column = first; column <= last; ++column) {
    AppendUtf8(text, MazoviaGlyph(screen.At(column, row).character));
  }
  return text;
}

std::string Picture(std::string_view raw) {
  if (raw.starts_with('\n')) raw.remove_prefix(1);
  std::string picture;
  while (!raw.empty()) {
    const std::size_t end = raw.find('\n');
    std::string line(raw.substr(0, end));
    line.erase(line.find_last_not_of(' ') + 1);
    picture += line;
    picture += '\n';
    // A last line without a line break still gets one; text that ends in a break adds no empty
    // line.
    if (end == std::string_view::npos) break;
    raw.remove_prefix(end + 1);
  }
  return picture;
}

}  // namespace kalidrox::support
