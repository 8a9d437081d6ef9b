#pragma once

#include <array>
#include <string>

#include "platform/terminal/cell_style.h"
#include "platform/terminal/terminfo_text.h"

namespace kalidrox {

// What the picture writer sends to the terminal, from its terminfo entry:
// finished strings without padding, "" for what the terminal lacks, and
// the formats that take parameters.
struct TerminalCapabilities {
  ColourDepth depth = ColourDepth::None;

  // Screen and attributes.
  std::string clearScreen;           // clear: also homes the cursor
  CapabilityFormat eraseCharacters;  // ech: blanks from the cursor on, which stays
  bool backgroundErase = false;      // bce: erased cells take the background in force
  std::string plainAttributes;       // sgr0: colours and video attributes off
  std::string defaultColours;        // op
  std::string bold, blink, reverse;
  std::array<std::string, 16> foreground;  // setaf, by terminal colour
  std::array<std::string, 8> background;   // setab
  bool moveInAttributes = false;           // msgr: moving is safe with them on

  // The alternate character set.
  std::string lineCharacters;  // acsc: pairs of the VT100 code and the terminal's
  std::string enterLines, exitLines, enableLines;  // smacs, rmacs, enacs

  // Cursor moves.
  CapabilityFormat cursorAddress;  // cup (row, column from 0)
  std::string cursorHome;          // home
  CapabilityFormat columnAddress;  // hpa
  CapabilityFormat rowAddress;     // vpa
  CapabilityFormat cursorRight;    // cuf
  std::string cursorRightOne;      // cuf1
  std::string cursorLeftOne;       // cub1
  std::string carriageReturn;      // cr

  // The last column: am, the cursor wraps after it; xenl, only when the
  // next character comes.
  bool autoMargins = false;
  bool lateWrap = false;
  std::string autoMarginsOff, autoMarginsOn;  // rmam, smam
  std::string insertCharacter;                // ich1
  CapabilityFormat insertCharacters;          // ich
  std::string enterInsert, exitInsert;        // smir, rmir

  // The cursor.
  std::string hideCursor, showCursor, veryVisibleCursor;  // civis, cnorm, cvvis
  CapabilityFormat cursorStyle;                           // Ss (DECSCUSR)
  std::string ownCursorStyle;                             // Se
};

// The capabilities of the current terminal (set_term or setupterm first).
TerminalCapabilities CurrentTerminalCapabilities();

}  // namespace kalidrox
