#pragma once

#include <cstdint>

namespace kalidrox {

// How many colours the terminal can show.
enum class ColourDepth { None, Eight, Sixteen };

// The terminal's own foreground or background colour.
inline constexpr int kOwnColour = -1;

// How one PC attribute is shown: terminal colours (ANSI order, 0-15, or
// kOwnColour) and video attributes.
struct CellStyle {
  int foreground = kOwnColour;
  int background = kOwnColour;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The style of a PC attribute (bits 0-3 foreground, 4-6 background, 7
// blink). Light grey on black, the attribute the console starts with, is
// the terminal's own colours; with eight colours bright foregrounds are
// bold, without colours backgrounds are reverse video.
CellStyle StyleOf(std::uint8_t attribute, ColourDepth depth);

// A PC colour (BIOS order: 1 blue, 4 red) as a terminal colour (1 red, 4 blue).
constexpr int TerminalColour(int pcColour) {
  return (pcColour & 0b1010) | ((pcColour & 1) << 2) | ((pcColour & 4) >> 2);
}

}  // namespace kalidrox
