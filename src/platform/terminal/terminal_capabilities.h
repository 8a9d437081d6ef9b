#pragma once

#include <array>
#include <string>

#include "platform/terminal/cell_style.h"

namespace kalidrox {

// What the picture writer sends to the terminal, from its terminfo entry:
// finished strings without padding, "" for what the terminal lacks;
// formats are filled in with TerminfoFormat.
struct TerminalCapabilities {
  ColourDepth depth = ColourDepth::None;

  // Screen and attributes.
  std::string clearScreen;      // clear: also homes the cursor
  std::string eraseCharacters;  // ech format: blanks from the cursor on, which stays
  bool backgroundErase = false; // bce: erased cells take the background in force
  std::string plainAttributes;  // sgr0: colours and video attributes off
  std::string defaultColours;   // op
  std::string bold, blink, reverse;
  std::array<std::string, 16> foreground;  // setaf, by terminal colour
  std::array<std::string, 8> background;   // setab
  bool moveInAttributes = false;           // msgr: moving is safe with them on

  // The alternate character set.
  std::string lineCharacters;  // acsc: pairs of the VT100 code and the terminal's
  std::string enterLines, exitLines, enableLines;  // smacs, rmacs, enacs

  // Cursor moves.
  std::string cursorAddress;         // cup format (row, column from 0)
  std::string cursorHome;            // home
  std::string columnAddress;         // hpa format
  std::string rowAddress;            // vpa format
  std::string cursorRight;           // cuf format
  std::string cursorRightOne;        // cuf1
  std::string cursorLeftOne;         // cub1
  std::string carriageReturn;        // cr

  // The last column: am, the cursor wraps after it; xenl, only when the
  // next character comes.
  bool autoMargins = false;
  bool lateWrap = false;
  std::string autoMarginsOff, autoMarginsOn;  // rmam, smam
  std::string insertCharacter;                // ich1
  std::string insertCharacters;               // ich format
  std::string enterInsert, exitInsert;        // smir, rmir

  // The cursor.
  std::string hideCursor, showCursor, veryVisibleCursor;  // civis, cnorm, cvvis
  std::string cursorStyle;       // Ss format (DECSCUSR)
  std::string ownCursorStyle;    // Se
};

// The capabilities of the current terminal (set_term or setupterm first).
TerminalCapabilities CurrentTerminalCapabilities();

}  // namespace kalidrox
