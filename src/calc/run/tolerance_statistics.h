#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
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

// What the figures need of a first pass over values, gathered one value
// at a time while they come: their count, their sum in their order, the
// smallest and the largest.
struct ValueSummary {
  std::size_t count = 0;
  double sum = 0;
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();

  void Add(double value) {
    ++count;
    sum += value;
    low = std::min(low, value);
    high = std::max(high, value);
  }
};

ValueSummary SummaryOf(const std::vector<double>& values);

// `values` of the computed samples, and the same values by the replicate
// each belongs to. Percentiles by linear interpolation between the sorted
// values.
Spread SpreadOf(const std::vector<double>& values,
                const std::vector<std::vector<double>>& perReplicate);
// The same with the summaries of `values` and of each replicate's.
Spread SpreadOf(const std::vector<double>& values, const ValueSummary& summary,
                const std::vector<std::vector<double>>& perReplicate,
                const std::vector<ValueSummary>& replicateSummaries);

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
// The same with the summary of `values`.
double FirstOrderShare(const std::vector<double>& values, const ValueSummary& summary,
                       const std::vector<double>& coordinate);

}  // namespace kalidrox
