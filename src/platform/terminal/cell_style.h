#pragma once

#include <cstdint>

namespace kalidrox {

// How many colours the terminal can show.
enum class ColourDepth { None, Eight, Sixteen };

// How one PC attribute is shown: a curses colour pair and video attributes.
struct CellStyle {
  int pair = 0;  // 0: the terminal's own colours
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

// Colour pairs the renderer defines, numbered 1..CountOfColourPairs(depth).
int CountOfColourPairs(ColourDepth depth);
// The curses foreground and background of a pair.
struct PairColours {
  int foreground;
  int background;
};
PairColours ColoursOfPair(ColourDepth depth, int pair);

// The style of a PC attribute (bits 0-3 foreground, 4-6 background, 7
// blink). Light grey on black, the attribute the console starts with, is
// the terminal's own colours; with eight colours bright foregrounds are bold.
CellStyle StyleOf(std::uint8_t attribute, ColourDepth depth);

// A PC colour (BIOS order: 1 blue, 4 red) as a curses colour (1 red, 4 blue).
constexpr int CursesColour(int pcColour) {
  return (pcColour & 0b1010) | ((pcColour & 1) << 2) | ((pcColour & 4) >> 2);
}

}  // namespace kalidrox
