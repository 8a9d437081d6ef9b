/*
 * Ends the program by throwing ProgramEnd, so the callers' objects are destroyed on the way out;
 * AskToEndProgram returns only after a no.
 */
#include "console/end_program.h"

#include "console/bottom_line.h"

namespace kalidrox {

void EndProgram(Console& console) {
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.ClearWindow();
  console.SetCursorShape(CursorShape::Line);
  throw ProgramEnd{0};
}

void AskToEndProgram(Console& console) {
  // Saved first, because the question moves the cursor.
  const int column = console.CursorColumn();
  const int row = console.CursorRow();
  if (AskYesNo(console, kEndProgramQuestion)) EndProgram(console);
  RestoreBottomLine(console, static_cast<int>(kEndProgramQuestion.size()));
  console.MoveTo(column, row);
}

}  // namespace kalidrox
