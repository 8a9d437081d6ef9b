#pragma once

#include <vector>

#include "input/data_set.h"
#include "support/worked_example.h"

namespace kalidrox::support {

// Beside the worked example of the tests (WorkedExampleData): 1,000 data sets drawn once from the
// accepted ranges, each of which the solver computes: a quantity whose range spans a decade or more
// drawn evenly on a logarithmic scale, the others evenly; h1 <= h2 <= h3; a contact in every other
// one. The draw is fixed, so every program that asks for them gets the same sets.
const std::vector<DataSet>& SampledComputingDataSets();

}  // namespace kalidrox::support
