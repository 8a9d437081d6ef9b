#pragma once

#include "shell/console/console.h"

namespace kalidrox {

// The help screen of the basic rules of working with the program; one key
// closes it.
void ShowBasicRules(Console& console);

}  // namespace kalidrox
