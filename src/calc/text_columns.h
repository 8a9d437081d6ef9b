#pragma once

#include <string>

namespace kalidrox {

// Pads to `columns` characters on the terminal; UTF-8 continuation bytes
// take no column.
inline std::string PadRight(std::string text, std::size_t columns) {
  std::size_t shown = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++shown;
  }
  if (shown < columns) text.append(columns - shown, ' ');
  return text;
}

// Pads ASCII text with blanks in front to `columns` characters.
inline std::string PadLeft(const std::string& text, std::size_t columns) {
  return text.size() < columns ? std::string(columns - text.size(), ' ') + text : text;
}

}  // namespace kalidrox
