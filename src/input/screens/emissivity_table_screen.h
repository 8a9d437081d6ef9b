#pragma once

#include <string_view>

#include "console/console.h"
#include "input/data_set.h"

namespace kalidrox {

// The built-in table of emissivities; ends with the data form redrawn,
// AttrNormal in force and the cursor hidden.
void ShowEmissivityTable(Console& console, const DataSet& data, std::string_view runDateStamp);

}  // namespace kalidrox
