// The solver without the screen beside its floor: the exponentials,
// logarithms and square roots it cannot do without, with the arguments it
// evaluates them at (recorded from the solver itself by
// thermal_call_recorder), on the worked example with and without a contact
// and on 1,000 sampled data sets that compute. The floor is timed twice:
// every call independent of the others, and chained as the solver's data
// flow chains them (a pass waits for the one before; the profile for the
// last pass).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/paired_times.h"
#include "bench/thermal/bench_data_sets.h"
#include "bench/thermal/transcendental_calls.h"
#include "thermal/thermal_solver.h"

namespace kalidrox::support {
namespace {

// A turn of the paired timings computes about this many data sets, some
// milliseconds: long against the clock, short against a change of load.
constexpr std::size_t kComputationsPerTurn = 1000;

// The data sets of a benchmark with their recorded calls. Argument: 0 the
// worked example without a contact, 1 with one, 2 the sampled sets.
struct Workload {
  std::vector<DataSet> sets;
  std::vector<CallSteps> calls;  // of each set
  long long passes = 0;          // of all sets
};

const Workload& WorkloadFor(long long which) {
  static const std::vector<Workload> workloads = [] {
    const std::vector<CallSteps> worked = RecordCalls(KALIDROX_CALL_RECORDER, "worked");
    std::vector<Workload> out = {
        {{WorkedExampleData(ContactMode::NIE)}, {worked.at(0)}},
        {{WorkedExampleData(ContactMode::TAK)}, {worked.at(1)}},
        {SampledComputingDataSets(), RecordCalls(KALIDROX_CALL_RECORDER, "sampled")},
    };
    for (Workload& workload : out) {
      for (const DataSet& data : workload.sets) {
        ResultSet results;
        workload.passes += SolveThermalModel(data, results).passes;
      }
    }
    return out;
  }();
  return workloads.at(static_cast<std::size_t>(which));
}

// Without commas: the label is a field of the CSV the scripts read.
const char* const kWorkloadNames[] = {"worked example without contact",
                                      "worked example with contact", "1000 sampled data sets"};

// Seconds per computation of `compute(set)` over the workload, repeated to
// a turn's length.
template <typename Compute>
double SecondsPerComputation(const Workload& workload, Compute compute) {
  const std::size_t repeats = std::max<std::size_t>(1, kComputationsPerTurn / workload.sets.size());
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t r = 0; r < repeats; ++r) {
    for (std::size_t n = 0; n < workload.sets.size(); ++n) compute(n);
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / static_cast<double>(repeats * workload.sets.size());
}

double SolverSeconds(const Workload& workload) {
  ResultSet results;
  return SecondsPerComputation(workload, [&](std::size_t n) {
    benchmark::DoNotOptimize(SolveThermalModel(workload.sets[n], results));
    benchmark::ClobberMemory();
  });
}

double ChainedFloorSeconds(const Workload& workload) {
  double zero = 0;
  benchmark::DoNotOptimize(zero);
  return SecondsPerComputation(workload, [&](std::size_t n) {
    benchmark::DoNotOptimize(ReplayChained(workload.calls[n], zero));
  });
}

double IndependentFloorSeconds(const Workload& workload) {
  return SecondsPerComputation(workload, [&](std::size_t n) {
    benchmark::DoNotOptimize(ReplayIndependent(workload.calls[n]));
  });
}

void ReportWorkload(benchmark::State& state, const Workload& workload) {
  std::size_t calls = 0;
  for (const CallSteps& steps : workload.calls) calls += steps.calls.size();
  const auto sets = static_cast<double>(workload.sets.size());
  state.counters["passes"] = static_cast<double>(workload.passes) / sets;
  state.counters["calls"] = static_cast<double>(calls) / sets;
  state.SetLabel(kWorkloadNames[state.range(0)]);
}

// The solver beside a floor, in turns; counters program_ms and
// reference_ms are milliseconds per computation, ratio the median of the
// turns' ratios.
template <double (*Floor)(const Workload&)>
void BM_SolverBesideFloor(benchmark::State& state) {
  const Workload& workload = WorkloadFor(state.range(0));
  PairedTimes times([&] { return SolverSeconds(workload); }, [&] { return Floor(workload); });
  for (auto _ : state) times.TakeTurn();
  times.Report(state);
  ReportWorkload(state, workload);
}

BENCHMARK(BM_SolverBesideFloor<ChainedFloorSeconds>)
    ->Name("BM_SolverBesideChainedFloor")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolverBesideFloor<IndependentFloorSeconds>)
    ->Name("BM_SolverBesideIndependentFloor")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalidrox::support
