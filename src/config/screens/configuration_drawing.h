#pragma once

#include "input/data_set.h"
#include "shell/console/console.h"

namespace kalidrox {

// Classifies the configuration of the current data and draws it over the
// schematic of the data screen.
void AnalyseConfiguration(Console& console, const DataSet& data);

}  // namespace kalidrox
