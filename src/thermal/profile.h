#pragma once

#include "thermal/computation_observer.h"
#include "thermal/path_solution.h"
#include "thermal/result_set.h"

namespace kalidrox {

// The 51 profile points of the solution of the last solver pass, each shown
// as soon as it is computed. Stops with false at the first value that is
// not finite, which is then neither stored nor shown.
bool EvaluateProfile(const PathSolution& s, TemperatureProfile& profile,
                     ComputationObserver& observer);

}  // namespace kalidrox
