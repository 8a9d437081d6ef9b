#pragma once

#include "console/console.h"

namespace kalidrox {

// The title screen with its menu: W shows the introduction and the basic
// rules, K asks whether to end the program. Returns when the user chooses
// P, with the cursor hidden, the whole screen as window and AttrNormal.
void ShowTitleScreen(Console& console);

}  // namespace kalidrox
