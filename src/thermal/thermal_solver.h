#pragma once

#include "input/data_set.h"
#include "thermal/computation_observer.h"
#include "thermal/result_set.h"

namespace kalidrox {

enum class SolverOutcome {
  Converged,       // the results are complete
  NonFinite,       // a value left the range of the real type (thermal runaway)
  PassCapReached,  // the iteration did not settle within the pass cap
};

struct SolverReport {
  SolverOutcome outcome = SolverOutcome::Converged;
  long long passes = 0;
};

// Far beyond the passes any converging data set of the accepted ranges
// needs, and still well under a second of computation.
inline constexpr long long kPassCap = 1'000'000;

// The steady-state temperature along the path of the data set's values and
// contact mode: the fixed-point iteration on the centre temperature, the
// contact results and the 51-point profile. The data must have passed the
// entry checks. The results are written only when the outcome is
// Converged; otherwise the ResultSet is left as it was.
SolverReport SolveThermalModel(const DataSet& data, ResultSet& results,
                               ComputationObserver& observer, long long passCap = kPassCap);

// The same for a run nobody watches (a batch calculation, a sweep's row):
// as with a SilentObserver, without a call to it for every pass and point.
SolverReport SolveThermalModel(const DataSet& data, ResultSet& results,
                               long long passCap = kPassCap);

}  // namespace kalidrox
