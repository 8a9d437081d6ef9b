#pragma once

#include <string_view>

#include "input/data_set.h"
#include "shell/console/console.h"

namespace kalidrox {

// Draws the data form with its schematic and the run date.
void DrawDataForm(Console& console, const DataSet& data, std::string_view runDateStamp);

}  // namespace kalidrox
