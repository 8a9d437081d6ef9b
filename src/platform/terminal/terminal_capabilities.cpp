/*
 * Reads the current terminal's terminfo entry once into a plain struct, so that drawing needs no
 * further lookups for these values. Colours come first, because the depth found decides how many
 * colour strings are prepared. Strings whose parameters are known now are finished here, while
 * those that depend on a position or count stay formats.
 */
#include "platform/terminal/terminal_capabilities.h"

#include "platform/terminal/terminfo_text.h"

namespace kalidrox {
namespace {

// Both colour setters must exist, whatever number of colours is claimed. The count is rounded down
// to a supported depth: 256 gives Sixteen, 8 gives Eight, 4 gives None.
ColourDepth DepthOf(int colours, const std::string& foreground, const std::string& background) {
  if (foreground.empty() || background.empty()) return ColourDepth::None;
  if (colours >= 16) return ColourDepth::Sixteen;
  if (colours >= 8) return ColourDepth::Eight;
  return ColourDepth::None;
}

}  // namespace

TerminalCapabilities CurrentTerminalCapabilities() {
  TerminalCapabilities c;
  const std::string setForeground = TerminfoText("setaf");
  const std::string setBackground = TerminfoText("setab");
  c.depth = DepthOf(TerminfoNumber("colors"), setForeground, setBackground);
  // With depth None the count is 0, the loop does not run and the colour strings stay empty.
  const int colours = c.depth == ColourDepth::Sixteen ? 16 : c.depth == ColourDepth::Eight ? 8 : 0;
  for (int colour = 0; colour < colours; ++colour) {
    c.foreground[static_cast<std::size_t>(colour)] = TerminfoFormat(setForeground, colour);
    // The background array has only 8 entries: at depth Sixteen, colours 8 to 15 get a foreground
    // string alone, and index 8 would be past its end.
    if (colour < 8)
      c.background[static_cast<std::size_t>(colour)] = TerminfoFormat(setBackground, colour);
  }
  c.clearScreen = TerminfoText("clear");
  c.eraseCharacters = CapabilityFormat(TerminfoText("ech"));
  c.backgroundErase = TerminfoFlag("bce");
  c.plainAttributes = TerminfoText("sgr0");
  c.defaultColours = TerminfoText("op");
  c.bold = TerminfoText("bold");
  c.blink = TerminfoText("blink");
  c.reverse = TerminfoText("rev");
  c.moveInAttributes = TerminfoFlag("msgr");

  c.lineCharacters = TerminfoText("acsc");
  c.enterLines = TerminfoText("smacs");
  c.exitLines = TerminfoText("rmacs");
  c.enableLines = TerminfoText("enacs");

  // Row and column change with each move, so this is kept as a format, unlike cursorHome, which
  // takes no parameters.
  c.cursorAddress = CapabilityFormat(TerminfoText("cup"));
  c.cursorHome = TerminfoText("home");
  c.columnAddress = CapabilityFormat(TerminfoText("hpa"));
  c.rowAddress = CapabilityFormat(TerminfoText("vpa"));
  c.cursorRight = CapabilityFormat(TerminfoText("cuf"));
  c.cursorRightOne = TerminfoText("cuf1");
  c.cursorLeftOne = TerminfoText("cub1");
  c.carriageReturn = TerminfoText("cr");

  c.autoMargins = TerminfoFlag("am");
  c.lateWrap = TerminfoFlag("xenl");
  c.autoMarginsOff = TerminfoText("rmam");
  c.autoMarginsOn = TerminfoText("smam");
  c.insertCharacter = TerminfoText("ich1");
  c.insertCharacters = CapabilityFormat(TerminfoText("ich"));
  c.enterInsert = TerminfoText("smir");
  c.exitInsert = TerminfoText("rmir");

  c.hideCursor = TerminfoText("civis");
  c.showCursor = TerminfoText("cnorm");
  c.veryVisibleCursor = TerminfoText("cvvis");
  c.cursorStyle = CapabilityFormat(TerminfoText("Ss"));
  c.ownCursorStyle = TerminfoText("Se");
  return c;
}

}  // namespace kalidrox
