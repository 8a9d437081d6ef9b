#include "input/table_line_text.h"

#include <optional>

#include "platform/mazovia.h"

namespace kalidrox {
namespace {

// One well-formed UTF-8 sequence at bytes[i] (no overlong forms, no
// surrogates, nothing above U+10FFFF); advances i past it, or past one
// byte when the sequence is broken.
std::optional<char32_t> NextUtf8(std::string_view bytes, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(bytes[i++]);
  if (lead < 0x80) return lead;
  // The lead byte gives the length; C0, C1 and F5-FF never start a sequence.
  const int length = lead >= 0xC2 && lead <= 0xDF ? 2
                     : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                    : 0;
  if (length == 0) return std::nullopt;
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  char32_t code = lead & (0x7F >> length);
  std::size_t next = i;
  for (int k = 1; k < length; ++k, ++next) {
    if (next >= bytes.size()) return std::nullopt;
    const auto byte = static_cast<unsigned char>(bytes[next]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte & 0x3F);
  }
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  i = next;
  return code;
}

char Shown(std::uint8_t byte) {
  return byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
}

}  // namespace

TableEncoding EncodingOfLine(std::string_view bytes) {
  bool beyondAscii = false;
  std::size_t i = 0;
  for (std::size_t characters = 0; characters < kMaxTableLineCharacters && i < bytes.size();
       ++characters) {
    const auto code = NextUtf8(bytes, i);
    if (!code) return TableEncoding::Mazovia;
    beyondAscii = beyondAscii || *code >= 0x80;
  }
  return beyondAscii ? TableEncoding::Utf8 : TableEncoding::Undecided;
}

std::string LineInCodePage(std::string_view bytes, TableEncoding encoding) {
  std::string line;
  if (encoding != TableEncoding::Utf8) {
    for (char byte : bytes.substr(0, kMaxTableLineCharacters)) {
      line += Shown(static_cast<std::uint8_t>(byte));
    }
    return line;
  }
  for (std::size_t i = 0; i < bytes.size() && line.size() < kMaxTableLineCharacters;) {
    const auto code = NextUtf8(bytes, i);
    const auto byte = code ? UnicodeToMazovia(*code) : std::nullopt;
    line += byte ? Shown(*byte) : '?';
  }
  return line;
}

}  // namespace kalidrox
