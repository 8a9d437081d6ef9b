#pragma once

#include <string_view>

#include "shell/console/console.h"

namespace kalidrox {

// The small box with the run date in the bottom-right corner of the
// computation and results screens. Leaves AttrNormal in force.
void DateBox(Console& console, std::string_view runDateStamp);

}  // namespace kalidrox
