#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "input/data_set.h"
#include "input/screens/field_places.h"
#include "console/console.h"

namespace kalidrox {

// What the field editor works on while it runs: the screen, the data, the
// cursor place and the key pair last read. One key pair serves the
// navigation, the typing of an entry and the yes/no questions.
struct FieldEditor {
  Console& console;
  DataSet& data;
  std::string_view runDateStamp;
  // 1-28; kept in eight bits because the moves wrap as an unsigned byte.
  std::uint8_t place = 1;
  Key key;
};

// The cursor's cell, and the cursor put on a cell; the whole screen is the
// window while the editor runs.
inline ScreenCell CursorCell(const Console& console) {
  return {console.CursorColumn(), console.CursorRow()};
}
inline void MoveToCell(Console& console, ScreenCell cell) { console.MoveTo(cell.column, cell.row); }

// Puts the cursor on the cell of the editor's place.
void MoveToPlace(FieldEditor& editor);

// One entry typed at the editor's place (the cursor stands there, as a
// line); stores it, carries it over and moves on when it reads as a number.
void EditEntry(FieldEditor& editor);

// The text of one entry being typed.
struct EntryTyping {
  ScreenCell origin;
  std::string buffer;
  bool valid = false;
};

// Reads the typed text as a number; a refused text is reported, wiped from
// the screen and emptied.
void CheckEntryText(Console& console, EntryTyping& entry);

// Copies the entry just stored at the place of element A into the empty
// entries of B and C (and eE), on the screen too.
void CarryOverEntry(FieldEditor& editor);

// K: checks the whole data set; true when it passed. Otherwise tells why,
// offers the help that fits and puts the cursor on the field to look at.
bool CheckAtEndOfEntry(FieldEditor& editor);

}  // namespace kalidrox
