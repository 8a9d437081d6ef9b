/*
 * Builds the table that says which bytes show each of the 256 Mazovia characters on this terminal.
 * MakeGlyphTable turns a byte into its Unicode glyph, and GlyphFor tries the ways of showing it
 * from the most to the least faithful. FrameWriter then indexes the finished table by character
 * and uses the lineSet flag to choose the character set the bytes are sent in.
 */
#include "platform/terminal/glyph_table.h"

#include <climits>
#include <cwchar>
#include <optional>
#include <string_view>

#include "platform/mazovia.h"
#include "platform/terminal/glyph_fallback.h"
#include "platform/utf8.h"

namespace kalidrox {
namespace {

// The code of each line glyph in the VT100 line-drawing set, as acsc names it.
char Vt100Code(LineGlyph line) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // LineGlyph added without its code.
  switch (line) {
    case LineGlyph::Horizontal:
      return 'q';
    case LineGlyph::Vertical:
      return 'x';
    case LineGlyph::TopLeft:
      return 'l';
    case LineGlyph::TopRight:
      return 'k';
    case LineGlyph::BottomLeft:
      return 'm';
    case LineGlyph::BottomRight:
      return 'j';
    case LineGlyph::TeeRight:
      return 't';
    case LineGlyph::TeeLeft:
      return 'u';
    case LineGlyph::TeeDown:
      return 'w';
    case LineGlyph::TeeUp:
      return 'v';
    case LineGlyph::Cross:
      return 'n';
    case LineGlyph::CheckerBoard:
      return 'a';
    case LineGlyph::Block:
      return '0';
    case LineGlyph::Degree:
      return 'f';
    case LineGlyph::PlusMinus:
      return 'g';
    case LineGlyph::LessEqual:
      return 'y';
    case LineGlyph::GreaterEqual:
      return 'z';
    case LineGlyph::Pi:
      return '{';
    case LineGlyph::Bullet:
      return '~';
    case LineGlyph::Diamond:
      return '`';
    case LineGlyph::ArrowLeft:
      return ',';
    case LineGlyph::ArrowRight:
      return '+';
    case LineGlyph::ArrowUp:
      return '-';
    case LineGlyph::ArrowDown:
      return '.';
    case LineGlyph::None:
      break;
  }
  // Reached for None, which GlyphFor filters out before it calls.
  return '\0';
}

// The terminal's character for a VT100 line code, when it has one.
std::optional<char> LineCharacter(std::string_view pairs, char code) {
  // The string holds pairs of VT100 code and terminal character: in "q-x|" the code 'x' is found
  // at i = 2 and gives '|'. A lone character at the end is ignored.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == code) return pairs[i + 1];
  }
  return std::nullopt;
}

// Converts with a fresh shift state, so one glyph's result does not depend on the one before.
// nullopt means that the locale's character set lacks the glyph.
std::optional<std::string> InLocale(char32_t glyph) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state);
  if (length == static_cast<std::size_t>(-1)) return std::nullopt;
  return std::string(bytes, length);
}

// The first way that works wins. A UTF-8 locale needs neither the C library's conversion nor any
// fallback.
TerminalGlyph GlyphFor(char32_t glyph, bool unicodeLocale, const TerminalCapabilities& terminal) {
  if (unicodeLocale) {
    std::string bytes;
    AppendUtf8(bytes, glyph);
    return {bytes};
  }
  if (std::optional<std::string> bytes = InLocale(glyph)) return {*bytes};
  const GlyphFallback fallback = FallbackOf(glyph);
  // Both strings are required: with one missing, the alternate character set could not be both
  // entered and left again.
  if (fallback.line != LineGlyph::None && !terminal.enterLines.empty() &&
      !terminal.exitLines.empty()) {
    if (const std::optional<char> line =
            LineCharacter(terminal.lineCharacters, Vt100Code(fallback.line))) {
      // The flag matters as much as the byte: without it a horizontal line could come out as a
      // plain 'q'.
      return {std::string(1, *line), true};
    }
  }
  return {std::string(1, fallback.ascii)};
}

}  // namespace

GlyphTable MakeGlyphTable(bool unicodeLocale, const TerminalCapabilities& terminal) {
  GlyphTable table;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the loop.
  for (int byte = 0; byte < 256; ++byte) {
    table[static_cast<std::size_t>(byte)] =
        GlyphFor(MazoviaGlyph(static_cast<std::uint8_t>(byte)), unicodeLocale, terminal);
  }
  return table;
}

}  // namespace kalidrox
