#include <benchmark/benchmark.h>

#include "calc/data_file.h"
#include "calc/sweep_run.h"

namespace kalidrox {
namespace {

constexpr long long kSweepValues = 100'000;

// The three-element copper path with a contact, its current swept over
// the whole accepted range.
CalcInput Chamber() {
  CalcInput input;
  ReadDataFileLines(
      "dA = 0.05\nh1 = 0.04\ndB = 0.03\nh2 = 0.15\ndC = 0.04\nh3 = 0.3\n"
      "rA = 1.75e-8\nrB = 1.75e-8\nrC = 1.75e-8\npA = 390\npB = 390\npC = 390\n"
      "eA = 0.1\neB = 0.1\neC = 0.1\neE = 0.1\naA = 0.0039\naB = 0.0039\naC = 0.0039\n"
      "kA = 1.1\nkB = 1.05\nkC = 1\nTc = 350\nTe = 320\nI = 2000\nH = 1e9\nF = 2000\n",
      "chamber", input);
  return input;
}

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
