#pragma once

#include <string_view>

#include "console/console.h"
#include "input/data_set.h"

namespace kalidrox {

// The material table file of the current directory, 18 lines to a page
// under the program's heading; ends with the data form redrawn, AttrNormal
// in force and the cursor hidden.
void ShowMaterialTable(Console& console, const DataSet& data, std::string_view runDateStamp);

// The five heading lines of the material table, from the cursor.
void DrawMaterialHeader(Console& console);

}  // namespace kalidrox
