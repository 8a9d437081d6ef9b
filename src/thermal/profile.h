#pragma once

#include "thermal/path_solution.h"
#include "thermal/result_set.h"

namespace kalidrox {

// The 51 profile points of the solution of the last solver pass, in order,
// up to the first value that is not finite, which is not stored. Returns
// how many were stored: kProfilePoints when the profile is complete.
int EvaluateProfile(const PathSolution& s, TemperatureProfile& profile);

}  // namespace kalidrox
