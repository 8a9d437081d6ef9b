#pragma once

#include <string_view>

namespace kalidrox {

struct TextToRealResult {
  bool valid = false;
  double value = 0;  // 0 when invalid
};

// The one rule by which an entry text is read as a number. Accepts any
// bytes of any length.
TextToRealResult TextToReal(std::string_view text);

}  // namespace kalidrox
