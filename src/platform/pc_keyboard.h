#pragma once

#include <cstdint>

#include "platform/key.h"

namespace kalidrox {

// Scan code of a printable ASCII character (32-126) on a US keyboard; 0 for
// any other code.
std::uint8_t ScanCodeOfAscii(std::uint8_t character);

// The key that types a printable ASCII character.
Key KeyOfAscii(char character);

namespace keys {
inline constexpr Key kEnter{13, 28};
inline constexpr Key kEsc{27, 1};
inline constexpr Key kBackspace{8, 14};
inline constexpr Key kTab{9, 15};
inline constexpr Key kUp{0, 72};
inline constexpr Key kDown{0, 80};
inline constexpr Key kLeft{0, 75};
inline constexpr Key kRight{0, 77};
inline constexpr Key kHome{0, 71};
inline constexpr Key kEnd{0, 79};
inline constexpr Key kPageUp{0, 73};
inline constexpr Key kPageDown{0, 81};
inline constexpr Key kInsert{0, 82};
inline constexpr Key kDelete{0, 83};
// F1-F10 are scan codes 59-68; F11 and F12 are 133 and 134.
constexpr Key FunctionKey(int number) {
  return Key{0, static_cast<std::uint8_t>(number <= 10 ? 58 + number : 122 + number)};
}
}  // namespace keys

}  // namespace kalidrox
