#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalidrox {

// UTF-8 as the program reads it: well-formed sequences only, none longer
// than its code needs, no surrogates, nothing above U+10FFFF.

// How many bytes a sequence has that begins with `lead`; 0 for a byte that
// begins none (a continuation byte, C0, C1, F5-FF).
constexpr int Utf8SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The bits of the code that the lead byte of a sequence of `length` holds.
constexpr char32_t Utf8LeadBits(std::uint8_t lead, int length) {
  return length == 1 ? lead : lead & (0x7Fu >> length);
}

constexpr bool IsUtf8Continuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Whether a sequence of `length` bytes may stand for `code`.
constexpr bool IsWellFormedUtf8(char32_t code, int length) {
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  return code >= kShortest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The sequence at text[i]: its code, with i moved past it; or nullopt, with
// i moved past its first byte, when it is broken.
constexpr std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<std::uint8_t>(text[i++]);
  const int length = Utf8SequenceLength(lead);
  if (length == 0) return std::nullopt;
  char32_t code = Utf8LeadBits(lead, length);
  std::size_t next = i;
  for (int k = 1; k < length; ++k, ++next) {
    if (next >= text.size()) return std::nullopt;
    const auto byte = static_cast<std::uint8_t>(text[next]);
    if (!IsUtf8Continuation(byte)) return std::nullopt;
    code = (code << 6) | (byte & 0x3F);
  }
  if (!IsWellFormedUtf8(code, length)) return std::nullopt;
  i = next;
  return code;
}

// Appends the UTF-8 encoding of a character.
inline void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace kalidrox
