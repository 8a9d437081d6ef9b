#pragma once

#include <array>
#include <string>

#include "platform/terminal/terminal_capabilities.h"

namespace kalidrox {

// What the terminal is sent for one Mazovia byte.
struct TerminalGlyph {
  std::string bytes;
  bool lineSet = false;  // shown from the terminal's alternate character set
};

using GlyphTable = std::array<TerminalGlyph, 256>;

// Every PC glyph as the terminal can show it: itself in UTF-8 or in the
// locale's own character set; else the terminal's line-drawing character;
// else the nearest ASCII character. unicodeLocale: the locale's character
// set is UTF-8. Outside UTF-8 the locale's character type must be set.
GlyphTable MakeGlyphTable(bool unicodeLocale, const TerminalCapabilities& terminal);

}  // namespace kalidrox
