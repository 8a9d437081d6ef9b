#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "thermal/thermal_solver.h"
#include "thermal_test_data.h"

namespace kalidrox {
namespace {

using support::ElementValues;
using support::PathValues;

// Data sets drawn across the accepted ranges, quantities that span decades
// drawn evenly on a logarithmic scale; h1 <= h2 <= h3.
class PathSampler {
 public:
  explicit PathSampler(std::uint64_t seed) : random_(seed) {}

  PathValues Next() {
    PathValues v{};
    for (ElementValues* el : {&v.A, &v.B, &v.C}) {
      el->d = Spread(0.001, 0.1);
      el->r = Spread(1e-8, 5e-7);
      el->p = Spread(10, 500);
      el->e = Spread(0.01, 0.8);
      el->alpha = Even(0.001, 0.008);
      el->k = Even(1, 2);
    }
    double h[3] = {Spread(0.002, 0.5), Spread(0.002, 0.5), Spread(0.002, 0.5)};
    std::sort(h, h + 3);
    v.h1 = h[0];
    v.h2 = h[1];
    v.h3 = h[2];
    v.Tc = Even(273, 500);
    v.Te = Even(273, 500);
    v.I = Spread(1, 4000);
    v.H = Spread(1e7, 5e9);
    v.F = Spread(1, 3000);
    v.eE = Even(0.01, 0.8);
    return v;
  }

 private:
  double Unit() { return std::uniform_real_distribution<double>(0, 1)(random_); }
  double Even(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  double Spread(double lo, double hi) { return lo * std::pow(hi / lo, Unit()); }
  std::mt19937_64 random_;
};

// Long, thin paths take the transfer sums of the literal formulas far
// beyond the digits of the real type, some beyond its range. Those beyond
// the range are reported as such; every other data set must converge to a
// profile that ends at Tc.
TEST(SampledPaths, EveryDataSetInRangeConvergesToAProfileEndingAtTc) {
  PathSampler sampler(20261222);
  for (int n = 0; n < 3000; ++n) {
    const PathValues v = sampler.Next();
    const ContactMode contact = n % 2 == 0 ? ContactMode::TAK : ContactMode::NIE;
    ResultSet results;
    SilentObserver silent;
    const SolverReport report = SolveThermalModel(support::MakeData(v, contact), results, silent);
    SCOPED_TRACE(n);
    if (report.outcome == SolverOutcome::NonFinite) continue;
    ASSERT_EQ(report.outcome, SolverOutcome::Converged);
    EXPECT_LT(report.passes, 2000);
    const TemperatureProfile& T = results.temperatureProfile;
    EXPECT_NEAR(T.At(51), v.Tc, 0.0005);
    EXPECT_NEAR(T.At(1), results.centreTemperature, 1e-12 * results.centreTemperature);
    EXPECT_EQ(results.maxTemperature, *std::max_element(T.values.begin(), T.values.end()));
  }
}

}  // namespace
}  // namespace kalidrox
