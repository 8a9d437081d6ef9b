// The solver without the screen: the worked example in both modes and a
// fixed set of data sets across the accepted ranges, beside the cost of the
// exponentials their formulas must evaluate (the floor).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "input/data_set.h"
#include "thermal/computation_observer.h"
#include "support/worked_example.h"
#include "thermal/thermal_solver.h"

namespace kalidrox {
namespace {

// 1,000 data sets, fixed once: quantities that span decades evenly on a
// logarithmic scale, h1 <= h2 <= h3, contact in every other one.
const std::vector<DataSet>& SampledDataSets() {
  static const std::vector<DataSet> sets = [] {
    std::mt19937_64 random(1000);
    const auto unit = [&] { return std::uniform_real_distribution<double>(0, 1)(random); };
    const auto even = [&](double lo, double hi) { return lo + (hi - lo) * unit(); };
    const auto spread = [&](double lo, double hi) { return lo * std::pow(hi / lo, unit()); };
    std::vector<DataSet> out;
    for (int n = 0; n < 1000; ++n) {
      DataSet data;
      using namespace field;
      for (const int symbol : {dA, dB, dC}) data.Field(symbol).value = spread(0.001, 0.1);
      for (const int symbol : {rA, rB, rC}) data.Field(symbol).value = spread(1e-8, 5e-7);
      for (const int symbol : {pA, pB, pC}) data.Field(symbol).value = spread(10, 500);
      for (const int symbol : {eA, eB, eC, eE}) data.Field(symbol).value = spread(0.01, 0.8);
      for (const int symbol : {aA, aB, aC}) data.Field(symbol).value = even(0.001, 0.008);
      for (const int symbol : {kA, kB, kC}) data.Field(symbol).value = even(1, 2);
      double h[3] = {spread(0.002, 0.5), spread(0.002, 0.5), spread(0.002, 0.5)};
      std::sort(h, h + 3);
      data.Field(h1).value = h[0];
      data.Field(h2).value = h[1];
      data.Field(h3).value = h[2];
      data.Field(Tc).value = even(273, 500);
      data.Field(Te).value = even(273, 500);
      data.Field(I).value = spread(1, 4000);
      data.Field(H).value = spread(1e7, 5e9);
      data.Field(F).value = spread(1, 3000);
      data.contact = n % 2 == 0 ? ContactMode::TAK : ContactMode::NIE;
      out.push_back(data);
    }
    return out;
  }();
  return sets;
}

long long PassesOf(const DataSet& data) {
  ResultSet results;
  SilentObserver silent;
  return SolveThermalModel(data, results, silent).passes;
}

// Seconds per computation and per pass, and the passes a computation took.
void ReportRates(benchmark::State& state, long long computations, long long passes) {
  const auto kTimePer = benchmark::Counter::kIsRate | benchmark::Counter::kInvert;
  state.counters["per_computation"] =
      benchmark::Counter(static_cast<double>(computations), kTimePer);
  state.counters["per_pass"] = benchmark::Counter(static_cast<double>(passes), kTimePer);
  state.counters["passes"] = static_cast<double>(passes) / static_cast<double>(computations);
}

void Solve(benchmark::State& state, const std::vector<DataSet>& sets) {
  long long passes = 0, computations = 0;
  ResultSet results;
  SilentObserver silent;
  for (auto _ : state) {
    for (const DataSet& data : sets) {
      passes += SolveThermalModel(data, results, silent).passes;
      benchmark::DoNotOptimize(results);
    }
    computations += static_cast<long long>(sets.size());
  }
  ReportRates(state, computations, passes);
}

void BM_WorkedExampleWithoutContact(benchmark::State& state) {
  Solve(state, {support::WorkedExampleData(ContactMode::NIE)});
}
void BM_WorkedExampleWithContact(benchmark::State& state) {
  Solve(state, {support::WorkedExampleData(ContactMode::TAK)});
}
void BM_SampledDataSets(benchmark::State& state) { Solve(state, SampledDataSets()); }

// The exponentials the formulas cannot do without: e^x and e^-x of mA h1,
// mB LB and mC LC in each pass, each pass's arguments depending on the
// pass before as the solver's do; two for each of the 51 profile points;
// the powers of H and F once per computation with a contact.
void Floor(benchmark::State& state, const std::vector<DataSet>& sets) {
  std::vector<long long> passesOf;
  for (const DataSet& data : sets) passesOf.push_back(PassesOf(data));
  long long passes = 0, computations = 0;
  for (auto _ : state) {
    for (std::size_t n = 0; n < sets.size(); ++n) {
      double carry = 0.5;
      for (long long pass = 0; pass < passesOf[n]; ++pass) {
        const double a = 0.3 + 1e-9 * carry, b = 1.7 - 1e-9 * carry, c = 0.9 + 2e-9 * carry;
        carry = std::exp(-a) + std::exp(a) + std::exp(-b) + std::exp(b) + std::exp(-c) +
                std::exp(c);
      }
      for (int j = 0; j < 51; ++j) {
        const double y = 0.01 * j + 1e-12 * carry;
        carry += std::exp(-y) + std::exp(y);
      }
      if (sets[n].contact == ContactMode::TAK) {
        carry += std::exp(std::log(sets[n].Value(field::F)) * 0.6) +
                 std::exp(std::log(sets[n].Value(field::H)) * 0.1875);
      }
      benchmark::DoNotOptimize(carry);
      passes += passesOf[n];
    }
    computations += static_cast<long long>(sets.size());
  }
  ReportRates(state, computations, passes);
}

void BM_FloorWorkedExampleWithoutContact(benchmark::State& state) {
  Floor(state, {support::WorkedExampleData(ContactMode::NIE)});
}
void BM_FloorWorkedExampleWithContact(benchmark::State& state) {
  Floor(state, {support::WorkedExampleData(ContactMode::TAK)});
}
void BM_FloorSampledDataSets(benchmark::State& state) { Floor(state, SampledDataSets()); }

BENCHMARK(BM_WorkedExampleWithoutContact);
BENCHMARK(BM_FloorWorkedExampleWithoutContact);
BENCHMARK(BM_WorkedExampleWithContact);
BENCHMARK(BM_FloorWorkedExampleWithContact);
BENCHMARK(BM_SampledDataSets);
BENCHMARK(BM_FloorSampledDataSets);

}  // namespace
}  // namespace kalidrox
