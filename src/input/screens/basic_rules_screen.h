#pragma once

#include "console/console.h"

namespace kalidrox {

// The help screen of the basic rules of the program: clears the window,
// shows the rules, waits for one key and leaves AttrNormal in force.
void ShowBasicRules(Console& console);

}  // namespace kalidrox
