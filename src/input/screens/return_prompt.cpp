/*
 * Keeps a finished table on screen until a fresh key, so typing ahead cannot dismiss it unseen.
 */
#include "input/screens/return_prompt.h"

namespace kalidrox {

void AwaitReturnFromTable(Console& console) {
  console.MoveTo(2, 25);
  console.Set(AttrInverse);
  console.Write(" Powrót - dowolny klawisz..."_pc);
  console.Set(AttrNormal);
  while (console.KeyWaiting()) console.ReadKeyChar();
  console.ReadKeyChar();
}

}  // namespace kalidrox
