/*
 * Splits a PC attribute into its bit fields and expresses them with what the terminal's colour
 * depth offers.
 */
#include "platform/terminal/cell_style.h"

namespace kalidrox {
namespace {

constexpr int kLightGrey = 7;

void SetColours(CellStyle& style, int foreground, int background) {
  // Both must match to keep the terminal's own colours; light grey on blue sets the two
  // explicitly.
  if (foreground == kLightGrey && background == 0) return;
  style.foreground = TerminalColour(foreground);
  style.background = TerminalColour(background);
}

}  // namespace

CellStyle StyleOf(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case ColourDepth::Sixteen:
      SetColours(style, foreground, background);
      break;
    case ColourDepth::Eight:
      style.bold = foreground >= 8;
      // Attribute 0x0F gives 7 on 0 here, so bright white becomes bold in the terminal's own
      // colours.
      SetColours(style, foreground & 7, background);
      break;
    case ColourDepth::None:
      style.bold = foreground >= 8;
      style.reverse = background != 0;
      break;
  }
  return style;
}

}  // namespace kalidrox
