#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace kalidrox {

// Adds `text` to `out`, padded to `columns` characters on the terminal;
// UTF-8 continuation bytes take no column.
inline void AppendPaddedRight(std::string& out, std::string_view text, std::size_t columns) {
  std::size_t shown = 0;
  for (char c : text) {
    if (!IsUtf8Continuation(static_cast<std::uint8_t>(c))) ++shown;
  }
  out += text;
  if (shown < columns) out.append(columns - shown, ' ');
}

// Adds ASCII `text` to `out` with blanks in front to `columns` characters.
inline void AppendPaddedLeft(std::string& out, std::string_view text, std::size_t columns) {
  if (text.size() < columns) out.append(columns - text.size(), ' ');
  out += text;
}

// The same as texts of their own.
inline std::string PadRight(std::string_view text, std::size_t columns) {
  std::string padded;
  AppendPaddedRight(padded, text, columns);
  return padded;
}

inline std::string PadLeft(std::string_view text, std::size_t columns) {
  std::string padded;
  AppendPaddedLeft(padded, text, columns);
  return padded;
}

}  // namespace kalidrox
