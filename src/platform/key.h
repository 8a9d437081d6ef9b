#pragma once

#include <cstdint>

namespace kalidrox {

// A key as the PC keyboard gave it: character code (0 for keys without a
// character) and scan code.
struct Key {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

}  // namespace kalidrox
