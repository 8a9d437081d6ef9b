#pragma once

#include <string>
#include <string_view>

namespace kalidrox {

// A CSV field in double quotes, with its quotes doubled.
inline void AppendQuotedField(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace kalidrox
