/*
 * Prompts and messages share the bottom frame line from column 2 of row 25. MoveTo ignores a
 * position outside the window, so callers need the full-height window in force first.
 */
#include "console/bottom_line.h"

namespace kalidrox {

void BottomMessage(Console& console, PcText message, int milliseconds) {
  console.MoveTo(2, 25);
  console.Set(AttrInverse);
  console.Bell();
  console.Write(message);
  console.Delay(milliseconds);
}

bool AskYesNo(Console& console, PcText question) {
  console.MoveTo(2, 25);
  console.Set(AttrInverse);
  console.Write(question);
  console.Set(AttrNormal);
  return ReadYesNo(console);
}

bool ReadYesNo(Console& console) {
  for (;;) {
    // A key without a character gives 0 here and is ignored whole, with no scan code kept for a
    // later read.
    switch (console.ReadKeyRaw().character) {
      case 'T':
      case 't':
        return true;
      case 'N':
      case 'n':
        return false;
      default:
        break;
    }
  }
}

void RestoreBottomLine(Console& console, int length) {
  console.MoveTo(2, 25);
  console.Set(AttrNormal);
  console.WriteRepeated(U'═'_pc, length);
}

}  // namespace kalidrox
