#include "platform/terminal/glyph_fallback.h"

#include <array>

namespace kalidrox {
namespace {

struct LineRow {
  char32_t glyph;
  LineGlyph line;
  char ascii;  // what the terminal shows when it has no such line glyph either
};

using enum LineGlyph;

// Several glyphs may share one line glyph: ┌ ╔ ╓ ╒ all give TopLeft, and the shades ░ ▒ ▓ all give
// CheckerBoard, so their differences are lost. Symbols such as ° and π belong here rather than in
// kAscii, since a row there can never reach the alternate character set.
constexpr auto kLines = std::to_array<LineRow>({
    {U'─', Horizontal, '-'},   {U'═', Horizontal, '='},   {U'│', Vertical, '|'},
    {U'║', Vertical, '|'},     {U'┌', TopLeft, '+'},      {U'╔', TopLeft, '+'},
    {U'╓', TopLeft, '+'},      {U'╒', TopLeft, '+'},      {U'┐', TopRight, '+'},
    {U'╗', TopRight, '+'},     {U'╖', TopRight, '+'},     {U'╕', TopRight, '+'},
    {U'└', BottomLeft, '+'},   {U'╚', BottomLeft, '+'},   {U'╙', BottomLeft, '+'},
    {U'╘', BottomLeft, '+'},   {U'┘', BottomRight, '+'},  {U'╝', BottomRight, '+'},
    {U'╜', BottomRight, '+'},  {U'╛', BottomRight, '+'},  {U'├', TeeRight, '+'},
    {U'╠', TeeRight, '+'},     {U'╟', TeeRight, '+'},     {U'╞', TeeRight, '+'},
    {U'┤', TeeLeft, '+'},      {U'╣', TeeLeft, '+'},      {U'╢', TeeLeft, '+'},
    {U'╡', TeeLeft, '+'},      {U'┬', TeeDown, '+'},      {U'╦', TeeDown, '+'},
    {U'╥', TeeDown, '+'},      {U'╤', TeeDown, '+'},      {U'┴', TeeUp, '+'},
    {U'╩', TeeUp, '+'},        {U'╨', TeeUp, '+'},        {U'╧', TeeUp, '+'},
    {U'┼', Cross, '+'},        {U'╬', Cross, '+'},        {U'╫', Cross, '+'},
    {U'╪', Cross, '+'},        {U'░', CheckerBoard, '#'}, {U'▒', CheckerBoard, '#'},
    {U'▓', CheckerBoard, '#'}, {U'█', Block, '#'},        {U'■', Block, '#'},
    {U'°', Degree, 'o'},       {U'±', PlusMinus, '+'},    {U'≤', LessEqual, '<'},
    {U'≥', GreaterEqual, '>'}, {U'π', Pi, 'p'},           {U'∙', Bullet, '.'},
    {U'·', Bullet, '.'},       {U'•', Bullet, '*'},       {U'♦', Diamond, '*'},
    {U'←', ArrowLeft, '<'},    {U'→', ArrowRight, '>'},   {U'↑', ArrowUp, '^'},
    {U'↓', ArrowDown, 'v'},    {U'◄', ArrowLeft, '<'},    {U'►', ArrowRight, '>'},
    {U'▲', ArrowUp, '^'},      {U'▼', ArrowDown, 'v'},
});

// No line glyph here: FallbackOf answers None for these rows, which sends GlyphFor straight to the
// ASCII character.
struct AsciiRow {
  char32_t glyph;
  char ascii;
};

// The rest of the PC character set and the Polish texts: letters lose their
// marks, symbols become the ASCII ones they resemble.
constexpr auto kAscii = std::to_array<AsciiRow>({
    {U'ą', 'a'}, {U'ć', 'c'}, {U'ę', 'e'}, {U'ł', 'l'}, {U'ń', 'n'}, {U'ó', 'o'},      {U'ś', 's'},
    {U'ź', 'z'}, {U'ż', 'z'}, {U'Ą', 'A'}, {U'Ć', 'C'}, {U'Ę', 'E'}, {U'Ł', 'L'},      {U'Ń', 'N'},
    {U'Ó', 'O'}, {U'Ś', 'S'}, {U'Ź', 'Z'}, {U'Ż', 'Z'}, {U'Ç', 'C'}, {U'ü', 'u'},      {U'é', 'e'},
    {U'â', 'a'}, {U'ä', 'a'}, {U'à', 'a'}, {U'ç', 'c'}, {U'ê', 'e'}, {U'ë', 'e'},      {U'è', 'e'},
    {U'ï', 'i'}, {U'î', 'i'}, {U'Ä', 'A'}, {U'ô', 'o'}, {U'ö', 'o'}, {U'û', 'u'},      {U'ù', 'u'},
    {U'Ö', 'O'}, {U'Ü', 'U'}, {U'¢', 'c'}, {U'¥', 'Y'}, {U'ƒ', 'f'}, {U'¿', '?'},      {U'⌐', '-'},
    {U'¬', '-'}, {U'½', '/'}, {U'¼', '/'}, {U'¡', '!'}, {U'«', '<'}, {U'»', '>'},      {U'▄', '_'},
    {U'▀', '"'}, {U'▌', '|'}, {U'▐', '|'}, {U'α', 'a'}, {U'ß', 'B'}, {U'Γ', 'G'},      {U'Σ', 'S'},
    {U'σ', 's'}, {U'µ', 'u'}, {U'τ', 't'}, {U'Φ', 'F'}, {U'Θ', 'O'}, {U'Ω', 'O'},      {U'δ', 'd'},
    {U'∞', '8'}, {U'φ', 'f'}, {U'ε', 'e'}, {U'∩', 'n'}, {U'≡', '='}, {U'⌠', '|'},      {U'⌡', '|'},
    {U'÷', '/'}, {U'≈', '~'}, {U'√', 'v'}, {U'ⁿ', 'n'}, {U'²', '2'}, {U'\u00A0', ' '}, {U'⌂', '^'},
    {U'×', 'x'}, {U'☺', 'o'}, {U'☻', 'o'}, {U'♥', '*'}, {U'♣', '*'}, {U'♠', '*'},      {U'◘', '#'},
    {U'○', 'o'}, {U'◙', '#'}, {U'♂', 'm'}, {U'♀', 'f'}, {U'♪', 'd'}, {U'♫', 'd'},      {U'☼', '*'},
    {U'‼', '!'}, {U'¶', 'P'}, {U'§', 'S'}, {U'▬', '-'}, {U'↕', '|'}, {U'↨', '|'},      {U'∟', 'L'},
    {U'↔', '-'},
});

}  // namespace

// Always gives something to show, so callers need no failure case. ╔ gives {TopLeft, '+'}, ł gives
// {None, 'l'}.
GlyphFallback FallbackOf(char32_t glyph) {
  // ASCII stands for itself, control codes included, so neither table needs rows below 0x80.
  if (glyph < 0x80) return {None, static_cast<char>(glyph)};
  // Searched before kAscii: a glyph entered in both tables would be answered from here.
  for (const LineRow& row : kLines) {
    if (row.glyph == glyph) return {row.line, row.ascii};
  }
  for (const AsciiRow& row : kAscii) {
    if (row.glyph == glyph) return {None, row.ascii};
  }
  // In neither table: the defaults of GlyphFallback, no line glyph and '?'.
  return {};
}

}  // namespace kalidrox
