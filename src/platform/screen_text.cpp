#include "platform/screen_text.h"

#include "platform/mazovia.h"

namespace kalidrox {

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string ScreenRowText(const ScreenBuffer& screen, int row) {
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
