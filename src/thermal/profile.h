#pragma once

#include <array>

#include "thermal/path_solution.h"
#include "thermal/result_set.h"

namespace kalidrox {

// The 51 profile points of the solution of the last solver pass. Returns
// how many values come before the first that is not finite:
// kProfilePoints when the profile is complete.
using ProfileValues = std::array<double, kProfilePoints>;
int EvaluateProfile(const PathSolution& s, ProfileValues& profile);

}  // namespace kalidrox
