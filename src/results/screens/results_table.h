#pragma once

#include "input/data_set.h"
#include "shell/console/console.h"
#include "thermal/result_set.h"

namespace kalidrox {

// The table x / T right of the chart, with the contact or centre results.
void ShowResultsTable(Console& console, const DataSet& data, const ResultSet& results);

}  // namespace kalidrox
