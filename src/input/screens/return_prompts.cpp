/*
 * Prompts on row 25 and holds the screen until a key comes; which key it was is ignored.
 */
#include "input/screens/return_prompts.h"

namespace kalidrox {

void AwaitReturnFromHelp(Console& console) {
  console.MoveTo(1, 25);
  console.Set(AttrBlink);
  console.Write("Powrót - dowolny klawisz..."_pc);
  console.ReadKeyChar();
  console.Set(AttrNormal);
}

void AwaitReturnFromTable(Console& console) {
  console.MoveTo(2, 25);
  console.Set(AttrInverse);
  console.Write(" Powrót - dowolny klawisz..."_pc);
  console.Set(AttrNormal);
  while (console.KeyWaiting()) console.ReadKeyChar();
  // The queue is empty by now, so this waits for a fresh key.
  console.ReadKeyChar();
}

}  // namespace kalidrox
