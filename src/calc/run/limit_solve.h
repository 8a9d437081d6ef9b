#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace kalidrox {

// One computation at a value of the varied input: the value as the entry
// took it, and the quantity it gives, or none when the computation failed.
struct LimitProbe {
  double value = 0;
  std::optional<double> quantity;
};

// Runs the computation with the varied input set to (an entry text of)
// `value`.
using LimitProbeFunction = std::function<LimitProbe(double value)>;

// Values where the computation fails, from the first to the last failing
// value found; the computation succeeds just outside them (to within
// kFailureEdgeTolerance) or the range ends there.
struct FailedStretch {
  double from = 0;
  double to = 0;
};

struct LimitSearch {
  // Where the quantity meets the limit, in ascending order. Each is the
  // better of two values at most kCrossingTolerance apart (relative) on
  // either side of the limit, or a value that gives the limit exactly.
  std::vector<LimitProbe> crossings;
  LimitProbe atLower;  // the quantity at both ends of the range
  LimitProbe atUpper;
  std::vector<FailedStretch> failed;  // in ascending order
  int computations = 0;
};

// The scan looks at this many values, evenly spaced on a logarithmic scale,
// before it refines: a crossing is found wherever the quantity lies on the
// two sides of the limit at neighbouring values of the scan.
inline constexpr int kLimitScanValues = 12;
inline constexpr double kCrossingTolerance = 1e-9;
inline constexpr double kFailureEdgeTolerance = 1e-6;

// Looks for the values of the input in [lower, upper] (0 < lower <= upper)
// at which the quantity equals `limit`: a scan, then every stretch where the
// computation fails is bounded by bisection and every change of side is
// refined with TOMS 748.
LimitSearch SearchLimit(const LimitProbeFunction& probe, double lower, double upper, double limit);

}  // namespace kalidrox
