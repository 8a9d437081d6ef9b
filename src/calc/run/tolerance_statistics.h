#pragma once

#include <array>
#include <vector>

namespace kalidrox {

inline constexpr std::array<double, 5> kSpreadPercents = {1, 5, 50, 95, 99};

// A figure of the samples and its standard error, from the spread of the
// figure over the replicates.
struct Estimate {
  double value = 0;
  double error = 0;
};

struct Spread {
  Estimate mean;
  Estimate standardDeviation;
  std::array<Estimate, kSpreadPercents.size()> percentiles;  // at kSpreadPercents
};

// `values` of the computed samples, and the same values by the replicate
// each belongs to. Percentiles by linear interpolation between the sorted
// values.
Spread SpreadOf(const std::vector<double>& values,
                const std::vector<std::vector<double>>& perReplicate);

// The share of samples whose value is above a limit, with a 95 % interval:
// the wider of the Wilson interval of that many draws and the replicates'
// t interval.
struct Share {
  double value = 0;
  double lower = 0;
  double upper = 0;
};

Share ShareAbove(const std::vector<bool>& above, const std::vector<int>& replicateOf,
                 int replicates);

// The first-order share of the variance of `values` that input k explains,
// Var(E[value | u_k]) / Var(value), from the samples alone: the samples put
// into equal bins of their coordinate u_k in [0, 1), the variance of the
// bin means, corrected for the bins' count as the adjusted R^2 is; 0 where
// the values do not vary.
double FirstOrderShare(const std::vector<double>& values, const std::vector<double>& coordinate);

}  // namespace kalidrox
