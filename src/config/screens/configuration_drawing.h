#pragma once

#include "config/configuration_classifier.h"
#include "console/console.h"
#include "input/data_set.h"

namespace kalidrox {

// Classifies the configuration of the current data and draws it over the
// schematic of the data screen.
void AnalyseConfiguration(Console& console, const DataSet& data);

// Draws the variant's picture in place of the schematic, in AttrBright.
// Leaves the window at columns 46-80, rows 2-15, the cursor in its bottom
// row's first cell and AttrNormal in force.
void DrawConfiguration(Console& console, const ConfigurationVariant& variant);

}  // namespace kalidrox
