#include <benchmark/benchmark.h>

#include "calc/sweep_run.h"
#include "chamber_input.h"

namespace kalidrox {
namespace {

constexpr long long kSweepValues = 100'000;

// Calculations per second of a sweep of 100,000 values, with the check,
// the conversion, the configuration and the solver for every value, as a
// single run does them. Arguments: threads (0 = all cores).
void BM_Sweep(benchmark::State& state) {
  const CalcInput base = Chamber();
  const SweepPlan plan = *ReadSweepPlan("I=1:4000:100000", false).plan;
  const unsigned threads = state.range(0) == 0 ? AllCores() : static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    long long computed = 0;
    RunSweep(base, plan, threads,
             [&](const SweepRow& row) { computed += row.status == CalcStatus::Computed ? 1 : 0; });
    benchmark::DoNotOptimize(computed);
  }
  state.SetItemsProcessed(state.iterations() * kSweepValues);
  state.counters["threads"] = threads;
}
BENCHMARK(BM_Sweep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of one calculation, to see where a sweep spends its time.
void BM_CheckAndConvert(benchmark::State& state) {
  const CalcInput input = Chamber();
  for (auto _ : state) benchmark::DoNotOptimize(PrepareCalculation(input));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckAndConvert);

void BM_Solver(benchmark::State& state) {
  const Calculation prepared = PrepareCalculation(Chamber());
  for (auto _ : state) {
    Calculation run = prepared;
    SolveCalculation(run, false);
    benchmark::DoNotOptimize(run.results);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Solver);

}  // namespace
}  // namespace kalidrox
