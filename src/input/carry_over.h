#pragma once

#include <vector>

#include "input/data_set.h"

namespace kalidrox {

// After an entry for element A, its text goes into the fields of B, C (and
// the screen's emissivity) that are still empty. Returns the fields that
// received it, in order; nothing for the other fields or an empty text.
std::vector<int> CarryOverText(DataSet& data, int number);

}  // namespace kalidrox
