#pragma once

#include <string_view>

#include "input/data_set.h"
#include "shell/console/console.h"
#include "thermal/result_set.h"

namespace kalidrox {

// The results screen: frame, chart of the profile with its points.
void ShowProfileChart(Console& console, const DataSet& data, const ResultSet& results,
                      std::string_view runDateStamp);

}  // namespace kalidrox
