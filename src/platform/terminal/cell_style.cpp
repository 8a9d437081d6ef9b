#include "platform/terminal/cell_style.h"

namespace kalidrox {
namespace {

constexpr int kLightGrey = 7;

// Sixteen foregrounds on eight backgrounds; the pair of light grey on
// black is never used (it is pair 0), which lets eight colours fit into
// 63 pairs.
int PairOf(ColourDepth depth, int foreground, int background) {
  if (depth == ColourDepth::Sixteen) return 1 + background * 16 + foreground;
  return background * 8 + (kLightGrey - foreground);
}

}  // namespace

int CountOfColourPairs(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::Sixteen: return 128;
    case ColourDepth::Eight: return 63;
    case ColourDepth::None: return 0;
  }
  return 0;
}

PairColours ColoursOfPair(ColourDepth depth, int pair) {
  if (depth == ColourDepth::Sixteen) {
    return {CursesColour((pair - 1) % 16), CursesColour((pair - 1) / 16)};
  }
  return {CursesColour(kLightGrey - pair % 8), CursesColour(pair / 8)};
}

CellStyle StyleOf(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case ColourDepth::Sixteen:
      if (foreground != kLightGrey || background != 0) {
        style.pair = PairOf(depth, foreground, background);
      }
      break;
    case ColourDepth::Eight:
      style.bold = foreground >= 8;
      style.pair = PairOf(depth, foreground & 7, background);
      break;
    case ColourDepth::None:
      style.bold = foreground >= 8;
      style.reverse = background != 0;
      break;
  }
  return style;
}

}  // namespace kalidrox
