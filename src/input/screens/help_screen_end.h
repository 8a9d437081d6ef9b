#pragma once

#include "console/console.h"

namespace kalidrox {

// The end of both help screens: the blinking prompt on the bottom row,
// one key, AttrNormal.
void AwaitReturnFromHelp(Console& console);

}  // namespace kalidrox
