#pragma once

namespace kalidrox {

// The terminal's alternate character set (single lines only) and the few
// symbols it has, for a locale whose character set lacks the PC's glyphs.
enum class LineGlyph {
  None,
  Horizontal,
  Vertical,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  TeeRight,
  TeeLeft,
  TeeDown,
  TeeUp,
  Cross,
  CheckerBoard,
  Block,
  Degree,
  PlusMinus,
  LessEqual,
  GreaterEqual,
  Pi,
  Bullet,
  Diamond,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
};

// What stands in for a glyph the locale cannot show: a line-drawing
// character when there is one (double lines become single), otherwise the
// nearest ASCII character.
struct GlyphFallback {
  LineGlyph line = LineGlyph::None;
  char ascii = '?';
};

GlyphFallback FallbackOf(char32_t glyph);

}  // namespace kalidrox
