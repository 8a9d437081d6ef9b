#include "calc/run/tolerance_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace kalidrox {
namespace {

// The percentile of the definition: linear interpolation between the
// neighbours in the sorted values.
double SortedPercentile(std::vector<double> values, double percent) {
  std::sort(values.begin(), values.end());
  const double at = percent / 100 * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

// Values spread evenly, values piled on few levels, and values of which one
// lies far off (so that nearly all share one bucket of the range).
TEST(ToleranceStatisticsTest, PercentilesAreThoseOfTheSortedValues) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<std::vector<double>> cases(3);
  for (int i = 0; i < 5000; ++i) {
    cases[0].push_back(unit(random));
    cases[1].push_back(std::floor(unit(random) * 4));
    cases[2].push_back(i == 17 ? 1e6 : unit(random));
  }
  for (const std::vector<double>& values : cases) {
    std::vector<std::vector<double>> perReplicate(8);
    for (std::size_t i = 0; i < values.size(); ++i) perReplicate[i % 8].push_back(values[i]);
    const Spread spread = SpreadOf(values, perReplicate);
    for (std::size_t i = 0; i < kSpreadPercents.size(); ++i) {
      EXPECT_EQ(spread.percentiles[i].value, SortedPercentile(values, kSpreadPercents[i]))
          << kSpreadPercents[i] << " %";
    }
  }
}

// None of 1000 above: the share is 0, but the interval still reaches up to
// what 1000 draws cannot rule out.
TEST(ToleranceStatisticsTest, ShareOfNoneAboveKeepsAnUpperBound) {
  const std::vector<bool> above(1000, false);
  std::vector<int> replicateOf;
  for (int i = 0; i < 1000; ++i) replicateOf.push_back(i % 8);
  const Share share = ShareAbove(above, replicateOf, 8);
  EXPECT_EQ(share.value, 0);
  EXPECT_EQ(share.lower, 0);
  EXPECT_NEAR(share.upper, 0.0038, 0.0002);
}

}  // namespace
}  // namespace kalidrox
