#pragma once

#include "console/console.h"

namespace kalidrox {

// The two pages of prose on what the program is for, each closed by any key.
void ShowIntroduction(Console& console);

}  // namespace kalidrox
