/*
 * Compares and trims text byte by byte without the locale; only a to z change case, so the bytes
 * of UTF-8 characters must match exactly.
 */
#pragma once

#include <algorithm>
#include <string_view>

namespace kalidrox {

inline char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Given both ends, std::equal also returns false for different lengths.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// Without the blanks and tabs at both ends.
inline std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Text that is empty or all blanks.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace kalidrox
