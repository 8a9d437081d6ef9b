/*
 * Builds the sampled sets by rejection: a candidate gets a random value for each parameter,
 * ordered h values and a contact mode, and is kept only if the solver converges on it. One sampler
 * with a fixed seed feeds the candidates in turn, so an added or reordered draw changes the sets
 * that follow.
 */
#include "bench/thermal/bench_data_sets.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "thermal/thermal_solver.h"

namespace kalidrox::support {
namespace {

constexpr int kSampledSets = 1000;

class RangeSampler {
 public:
  double Next(const Quantity& range) {
    const double unit = std::uniform_real_distribution<double>(0, 1)(random_);
    // From 2 to 50 a unit of 0.5 gives 2 * 25^0.5 = 10; the linear formula would give 26.
    if (range.upper >= 10 * range.lower) {
      return range.lower * std::pow(range.upper / range.lower, unit);
    }
    return range.lower + (range.upper - range.lower) * unit;
  }

 private:
  std::mt19937_64 random_{1000};
};

bool Computes(const DataSet& data) {
  ResultSet results;
  return SolveThermalModel(data, results).outcome == SolverOutcome::Converged;
}

}  // namespace

const std::vector<DataSet>& SampledComputingDataSets() {
  static const std::vector<DataSet> sets = [] {
    RangeSampler sampler;
    std::vector<DataSet> out;
    while (out.size() < kSampledSets) {
      DataSet data = MakeDataSet();
      for (const ParameterInfo& parameter : kParameters) {
        data.Field(parameter.number).value = sampler.Next(parameter.quantity);
      }
      double h[3] = {data.Value(field::h1), data.Value(field::h2), data.Value(field::h3)};
      std::sort(h, h + 3);
      data.Field(field::h1).value = h[0];
      data.Field(field::h2).value = h[1];
      data.Field(field::h3).value = h[2];
      // Parity counts accepted sets, so a rejected candidate's successor gets the same mode.
      data.contact = out.size() % 2 == 0 ? ContactMode::TAK : ContactMode::NIE;
      if (Computes(data)) out.push_back(data);
    }
    return out;
  }();
  return sets;
}

}  // namespace kalidrox::support
