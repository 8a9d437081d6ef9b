#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/mazovia.h"
#include "platform/utf8.h"

namespace kalidrox {

// Text in the PC character set, one Mazovia byte per screen cell. Program
// texts are written in the source as UTF-8 literals with the _pc suffix,
// which converts them while compiling: a character outside the code page
// stops the build instead of reaching the screen as garbage.
class PcText {
 public:
  constexpr PcText() = default;
  // Bytes already in the code page (ASCII digits from a number, a line of
  // a table file).
  static constexpr PcText Bytes(std::string_view bytes) { return PcText(bytes); }
  constexpr std::string_view bytes() const { return bytes_; }
  constexpr std::size_t size() const { return bytes_.size(); }

 private:
  constexpr explicit PcText(std::string_view bytes) : bytes_(bytes) {}
  std::string_view bytes_;
};

// UTF-8 to Mazovia bytes; nullopt when the text is malformed or has a
// character outside the code page.
constexpr std::optional<std::string> EncodeMazovia(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto code = DecodeUtf8(utf8, i);
    if (!code) return std::nullopt;
    const auto byte = UnicodeToMazovia(*code);
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

template <std::size_t N>
struct Utf8Literal {
  char chars[N];
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  constexpr std::string_view view() const { return std::string_view(chars, N - 1); }
};

namespace pc_text_detail {

consteval std::size_t EncodedLength(std::string_view utf8) {
  const auto encoded = EncodeMazovia(utf8);
  if (!encoded) throw "text has a character outside the Mazovia code page";
  return encoded->size();
}

template <Utf8Literal S>
struct Encoded {
  static constexpr std::size_t kLength = EncodedLength(S.view());
  static constexpr std::array<char, kLength + 1> kBytes = [] {
    std::array<char, kLength + 1> bytes{};
    const std::string encoded = *EncodeMazovia(S.view());
    for (std::size_t i = 0; i < kLength; ++i) bytes[i] = encoded[i];
    return bytes;
  }();
};

}  // namespace pc_text_detail

template <Utf8Literal S>
consteval PcText operator""_pc() {
  using E = pc_text_detail::Encoded<S>;
  return PcText::Bytes(std::string_view(E::kBytes.data(), E::kLength));
}

// One character of the code page, as its byte: U'╛'_pc.
consteval std::uint8_t operator""_pc(char32_t code) {
  const auto byte = UnicodeToMazovia(code);
  if (!byte) throw "character outside the Mazovia code page";
  return *byte;
}

}  // namespace kalidrox
