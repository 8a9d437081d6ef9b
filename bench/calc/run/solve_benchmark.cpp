#include <benchmark/benchmark.h>

#include "bench/calc/run/solve_cases.h"
#include "calc/read/parameter_symbols.h"
#include "calc/run/sensitivity_run.h"
#include "calc/run/solve_run.h"
#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

// One computation as a solve or a table makes it: the check, the
// conversion, the configuration and the solver.
void BM_OneComputation(benchmark::State& state) {
  const CalcInput input = support::WorkedExampleInput();
  for (auto _ : state) benchmark::DoNotOptimize(Calculate(input, false));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneComputation);

// Solves per second on one core; the counter gives the computations of one.
// Argument: the case of kSolveCases.
void BM_Solve(benchmark::State& state) {
  const support::SolveCase& c = support::kSolveCases[state.range(0)];
  const CalcInput input = support::WorkedExampleInput();
  const SolveRequest request{FieldForSymbol(c.symbol), c.quantity, c.limit, ""};
  int computations = 0;
  for (auto _ : state) {
    const SolveRun run = RunSolve(input, request);
    computations = run.search.computations;
    benchmark::DoNotOptimize(run.crossings);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(c.symbol);
  state.counters["computations"] = computations;
}
BENCHMARK(BM_Solve)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Sensitivity tables per second on one core; the counters give the
// computations of one and per input.
void BM_SensitivityTable(benchmark::State& state) {
  const CalcInput input = support::WorkedExampleInput();
  SensitivityRun run;
  for (auto _ : state) {
    run = RunSensitivity(input);
    benchmark::DoNotOptimize(run.inputs);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["computations"] = run.computations;
  state.counters["perInput"] =
      static_cast<double>(run.computations) / static_cast<double>(run.inputs.size());
}
BENCHMARK(BM_SensitivityTable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalidrox
