#pragma once

#include "console/console.h"

namespace kalidrox {

// " Powrót - dowolny klawisz..." on the bottom line of a table: keys
// pressed in advance are thrown away, then one key is awaited.
void AwaitReturnFromTable(Console& console);

}  // namespace kalidrox
