// Where a sweep of kalidrox-calc spends its time: the solver alone on all
// cores beside the rows of a sweep computed on all cores and written in each
// output format (the script scripts/bench-calc.sh sets the whole program
// beside these).
#include <benchmark/benchmark.h>

#include <string>

#include "calc/report/sweep_reports.h"
#include "calc/run/calculation.h"
#include "calc/run/sweep_run.h"
#include "calc/run/usable_cores.h"
#include "calc/worked_example_input.h"
#include "thermal/thermal_solver.h"

namespace kalidrox {
namespace {

// The sweep of the current over its whole accepted range.
constexpr long long kSweepValues = 1'000'000;
constexpr double kLowestCurrent = 1, kHighestCurrent = 4000;

SweepPlan CurrentSweep() {
  return *ReadSweepPlan("I=1:4000:" + std::to_string(kSweepValues), false).plan;
}

// The solver and nothing else, on the currents of the sweep, on one core and
// on every core at once: the rate a sweep could reach.
void BM_SolverAlone(benchmark::State& state) {
  DataSet data = PrepareCalculation(support::WorkedExampleInput()).data;
  ResultSet results;
  long long index = state.thread_index();
  for (auto _ : state) {
    const double t = static_cast<double>(index % kSweepValues) / (kSweepValues - 1);
    data.Field(field::I).value = kLowestCurrent * (1 - t) + kHighestCurrent * t;
    benchmark::DoNotOptimize(SolveThermalModel(data, results));
    index += state.threads();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SolverAlone)->Threads(1)->Threads(static_cast<int>(UsableCores()))->UseRealTime();

// The rows of the sweep, each written by `Writer`. Argument: threads (0 =
// all cores).
template <typename Writer>
void BM_Sweep(benchmark::State& state) {
  const CalcInput base = support::WorkedExampleInput();
  const SweepPlan plan = CurrentSweep();
  const Writer writer(plan, base.data.contact);
  const unsigned threads =
      state.range(0) == 0 ? UsableCores() : static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    long long bytes = 0;
    RunSweep(base, plan, threads, &writer, [&](const SweepChunk& chunk) {
      bytes += static_cast<long long>(chunk.text.size());
      return true;
    });
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kSweepValues);
}
BENCHMARK(BM_Sweep<SweepCsvWriter>)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sweep<SweepJsonWriter>)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sweep<SweepTableWriter>)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kalidrox
