#include "console/end_program.h"

namespace kalidrox {

void EndProgram(Console& console) {
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.ClearWindow();
  console.SetCursorShape(CursorShape::Line);
  throw ProgramEnd{0};
}

}  // namespace kalidrox
