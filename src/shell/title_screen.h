#pragma once

#include "shell/console/console.h"

namespace kalidrox {

// The title screen with its introduction; returns when the user chooses to
// go on to the program.
void ShowTitleScreen(Console& console);

}  // namespace kalidrox
