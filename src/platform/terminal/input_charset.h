#pragma once

#include <array>

namespace kalidrox {

// The character set the terminal types in, as the locale says.
struct InputCharset {
  bool utf8 = true;
  // In a single-byte locale, the character each byte 0x80-0xFF stands for
  // (0 where it stands for none).
  std::array<char32_t, 128> highBytes{};
};

}  // namespace kalidrox
