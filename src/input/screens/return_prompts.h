#pragma once

#include "console/console.h"

namespace kalidrox {

// The prompts that end the help screens and the reference tables, and the
// key that leaves them.

// The end of both help screens: the blinking "Powrót - dowolny klawisz..."
// on the bottom row, one key, AttrNormal.
void AwaitReturnFromHelp(Console& console);

// " Powrót - dowolny klawisz..." on the bottom line of a table: keys
// pressed in advance are thrown away, then one key is awaited.
void AwaitReturnFromTable(Console& console);

}  // namespace kalidrox
