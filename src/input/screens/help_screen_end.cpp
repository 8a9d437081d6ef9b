/*
 * Shows the prompt and reads one key, without first emptying the queue of waiting ones.
 */
#include "input/screens/help_screen_end.h"

namespace kalidrox {

void AwaitReturnFromHelp(Console& console) {
  console.MoveTo(1, 25);
  console.Set(AttrBlink);
  console.Write("Powrót - dowolny klawisz..."_pc);
  console.ReadKeyChar();
  console.Set(AttrNormal);
}

}  // namespace kalidrox
