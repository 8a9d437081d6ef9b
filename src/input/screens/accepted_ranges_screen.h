#pragma once

#include "console/console.h"

namespace kalidrox {

// The table of the ranges the program accepts: clears the window, shows
// the table, waits for one key and leaves AttrNormal in force.
void ShowAcceptedRanges(Console& console);

}  // namespace kalidrox
