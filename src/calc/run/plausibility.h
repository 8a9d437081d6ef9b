#pragma once

#include <string>
#include <vector>

#include "calc/read/calc_input.h"

namespace kalidrox {

// The warnings about a computed result whose hottest point stands at
// `hottestTemperature`: none up to `warnAbove`, the level itself included.
// At the default level the warning says why that level: no metal is solid
// above it.
std::vector<std::string> PlausibilityWarnings(double hottestTemperature,
                                              double warnAbove = kHighestPlausibleTemperature);

}  // namespace kalidrox
