#include "calc/run/limit_solve.h"

#include <boost/container/flat_map.hpp>
#include <boost/container/flat_set.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "calc/run/sweep_plan.h"

namespace kalidrox {
namespace {

// TOMS 748 at least halves a bracket every few steps: far more steps than
// any bracket of the scan needs to shrink to kCrossingTolerance.
constexpr std::uintmax_t kMaxRefinementSteps = 200;

// Values a search computes as a rule (the scan and a few refinements), and
// those one refinement computes: room for them from the start.
constexpr std::size_t kExpectedProbes = 48;
constexpr std::size_t kExpectedRefinementProbes = 16;

// A computation failed inside a bracket being refined.
struct ComputationFailed {};

bool Narrow(double low, double high, double tolerance) { return high - low <= tolerance * high; }

int Side(const LimitProbe& probe, double limit) {
  return *probe.quantity > limit ? 1 : *probe.quantity < limit ? -1 : 0;
}

// A search keeps a few dozen values at most: sorted arrays, which it walks
// in order again after every step, cost less there than tree nodes.
template <typename Value>
using ValueMap = boost::container::flat_map<double, Value>;

class Search {
 public:
  Search(const LimitProbeFunction& probe, double limit) : probe_(probe), limit_(limit) {
    probes_.reserve(kExpectedProbes);
  }

  LimitProbe Probe(double value) {
    const LimitProbe result = probe_(value);
    ++computations_;
    probes_[result.value] = result;
    return result;
  }

  // One step of refinement between two neighbouring values: a bisection
  // where the computation fails on one side only, a root search where the
  // quantity changes side. False when nothing is left to refine.
  bool Refine() {
    for (auto it = probes_.begin(); std::next(it) != probes_.end(); ++it) {
      const LimitProbe low = it->second;
      const LimitProbe high = std::next(it)->second;
      if (low.quantity.has_value() != high.quantity.has_value()) {
        if (Narrow(low.value, high.value, kFailureEdgeTolerance) || unsplit_.contains(low.value))
          continue;
        // An entry too coarse to take a value between the two leaves them
        // as neighbours.
        const double middle = Probe(std::sqrt(low.value * high.value)).value;
        if (middle == low.value || middle == high.value) unsplit_.insert(low.value);
        return true;
      }
      if (low.quantity && Side(low, limit_) * Side(high, limit_) < 0 &&
          !HasCrossingBetween(low.value, high.value)) {
        RefineCrossing(low, high);
        return true;
      }
    }
    return false;
  }

  LimitSearch Result(const LimitProbe& atLower, const LimitProbe& atUpper) const {
    LimitSearch search;
    ValueMap<LimitProbe> crossings = crossings_;
    for (const auto& [value, probe] : probes_) {
      if (probe.quantity && Side(probe, limit_) == 0) crossings[value] = probe;
    }
    for (const auto& [value, probe] : crossings) search.crossings.push_back(probe);
    bool previousFailed = false;
    for (const auto& [value, probe] : probes_) {
      const bool failed = !probe.quantity;
      if (failed && previousFailed) {
        search.failed.back().to = value;
      } else if (failed) {
        search.failed.push_back({value, value});
      }
      previousFailed = failed;
    }
    search.atLower = atLower;
    search.atUpper = atUpper;
    search.computations = computations_;
    return search;
  }

 private:
  bool HasCrossingBetween(double low, double high) const {
    const auto it = crossings_.lower_bound(low);
    return it != crossings_.end() && it->first <= high;
  }

  // TOMS 748 in ln x, where the powers of the model's laws are nearer
  // straight lines: fewer computations than in x itself.
  void RefineCrossing(const LimitProbe& low, const LimitProbe& high) {
    const double lowLog = std::log(low.value), highLog = std::log(high.value);
    ValueMap<LimitProbe> evaluated;  // by ln x
    evaluated.reserve(kExpectedRefinementProbes);
    evaluated.insert({{lowLog, low}, {highLog, high}});
    const auto offset = [&](double logValue) {
      const LimitProbe probe = Probe(std::exp(logValue));
      if (!probe.quantity) throw ComputationFailed{};
      evaluated[logValue] = probe;
      return *probe.quantity - limit_;
    };
    std::uintmax_t steps = kMaxRefinementSteps;
    try {
      const auto [a, b] = boost::math::tools::toms748_solve(
          offset, lowLog, highLog, *low.quantity - limit_, *high.quantity - limit_,
          [](double x, double y) { return y - x <= kCrossingTolerance; }, steps);
      const LimitProbe& atA = evaluated.at(a);
      const LimitProbe& atB = evaluated.at(b);
      const bool aCloser = std::abs(*atA.quantity - limit_) <= std::abs(*atB.quantity - limit_);
      const LimitProbe& crossing = aCloser ? atA : atB;
      crossings_[crossing.value] = crossing;
    } catch (const ComputationFailed&) {
      // The failing value is among the probes now; the next steps bound it.
    }
  }

  const LimitProbeFunction& probe_;
  double limit_;
  ValueMap<LimitProbe> probes_;  // by the value the entry took
  ValueMap<LimitProbe> crossings_;
  boost::container::flat_set<double> unsplit_;  // lower values of neighbours no value lies between
  int computations_ = 0;
};

}  // namespace

LimitSearch SearchLimit(const LimitProbeFunction& probe, double lower, double upper, double limit) {
  Search search(probe, limit);
  SweepPlan scan;
  scan.from = lower;
  scan.to = upper;
  scan.count = lower < upper ? kLimitScanValues : 1;
  scan.logarithmic = true;
  const LimitProbe atLower = search.Probe(lower);
  LimitProbe atUpper = atLower;
  for (long long i = 1; i < scan.count; ++i) atUpper = search.Probe(SweepValue(scan, i));
  while (search.Refine()) {
  }
  return search.Result(atLower, atUpper);
}

}  // namespace kalidrox
