/*
 * Decides how a table line's bytes read as characters and turns them into code-page bytes fit for
 * the screen. EncodingOfLine gives a verdict of the kind LineInCodePage takes; neither looks past
 * the first 255 characters.
 */
#include "input/table_line_text.h"

#include "platform/mazovia.h"
#include "platform/utf8.h"

namespace kalidrox {
namespace {

char Shown(std::uint8_t byte) {
  return byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
}

}  // namespace

TableEncoding EncodingOfLine(std::string_view bytes) {
  bool beyondAscii = false;
  std::size_t i = 0;
  for (std::size_t characters = 0; characters < kMaxTableLineCharacters && i < bytes.size();
       ++characters) {
    const auto code = DecodeUtf8(bytes, i);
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
  // The limit counts output bytes, one per character, so a two-byte UTF-8 letter uses up one of
  // the 255, not two.
  for (std::size_t i = 0; i < bytes.size() && line.size() < kMaxTableLineCharacters;) {
    const auto code = DecodeUtf8(bytes, i);
    const auto byte = code ? UnicodeToMazovia(*code) : std::nullopt;
    line += byte ? Shown(*byte) : '?';
  }
  return line;
}

}  // namespace kalidrox
