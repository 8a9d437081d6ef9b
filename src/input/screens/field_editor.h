#pragma once

#include <string_view>

#include "console/console.h"
#include "input/data_set.h"

namespace kalidrox {

// Lets the user edit the 27 entries and the contact switch; returns only
// when the data pass the check. The run date is for the redrawn form.
void EditDataSet(Console& console, DataSet& data, std::string_view runDateStamp);

}  // namespace kalidrox
