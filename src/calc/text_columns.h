#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/utf8.h"

namespace kalidrox {

// Pads to `columns` characters on the terminal; UTF-8 continuation bytes
// take no column.
inline std::string PadRight(std::string text, std::size_t columns) {
  std::size_t shown = 0;
  for (char c : text) {
    if (!IsUtf8Continuation(static_cast<std::uint8_t>(c))) ++shown;
  }
  if (shown < columns) text.append(columns - shown, ' ');
  return text;
}

// Pads ASCII text with blanks in front to `columns` characters.
inline std::string PadLeft(const std::string& text, std::size_t columns) {
  return text.size() < columns ? std::string(columns - text.size(), ' ') + text : text;
}

}  // namespace kalidrox
