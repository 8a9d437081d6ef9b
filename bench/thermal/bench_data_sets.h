#pragma once

#include <vector>

#include "input/data_set.h"

namespace kalidrox::bench {

// The worked example of the tests, converted, with the given contact switch.
DataSet WorkedExampleData(ContactMode contact);

// 1,000 data sets drawn once from the accepted ranges, each of which the
// solver computes: a quantity whose range spans a decade or more drawn
// evenly on a logarithmic scale, the others evenly; h1 <= h2 <= h3; a
// contact in every other one. The draw is fixed, so every program that
// asks for them gets the same sets.
const std::vector<DataSet>& SampledComputingDataSets();

}  // namespace kalidrox::bench
