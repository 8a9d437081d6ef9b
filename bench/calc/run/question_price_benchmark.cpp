// What a question costs beside the solver: a solve for a limit and a
// sensitivity table beside their computations times one run of the solver,
// and a single run's reading of its 27 entry texts (the conversion and the
// check), and the whole preparation of a computation that starts from texts
// (the copy of the entries, their reading and the configuration), beside
// one run of the solver. Each is timed in
// turns with the solver, so that a change of load falls on both alike; the
// counter ratio is the median of the turns' ratios.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "bench/support/paired_times.h"
#include "calc/read/parameter_symbols.h"
#include "calc/run/calculation.h"
#include "calc/run/sensitivity_run.h"
#include "calc/run/solve_run.h"
#include "calc/worked_example_input.h"
#include "thermal/thermal_solver.h"

namespace kalidrox {
namespace {

// A turn is some milliseconds: long against the clock, short against a
// change of load.
constexpr double kTurnSeconds = 2e-3;

double SecondsOf(int repeats, const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < repeats; ++r) work();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count();
}

// Seconds of `runs` runs of the solver on the worked example.
double SolverSeconds(int runs) {
  static const DataSet data = PrepareCalculation(testing::WorkedExampleInput()).data;
  ResultSet results;
  return SecondsOf(runs, [&] {
    benchmark::DoNotOptimize(SolveThermalModel(data, results));
    benchmark::ClobberMemory();
  });
}

// `question` in turns beside `computations` runs of the solver, each
// repeated to a turn's length.
void TimeBesideSolver(benchmark::State& state, int computations,
                      const std::function<void()>& question) {
  const int repeats = std::max(1, static_cast<int>(kTurnSeconds / SecondsOf(1, question)));
  bench::PairedTimes times([&] { return SecondsOf(repeats, question) / repeats; },
                           [&] { return SolverSeconds(computations * repeats) / repeats; });
  for (auto _ : state) times.TakeTurn();
  times.Report(state);
  state.counters["computations"] = computations;
}

struct SolveCase {
  const char* symbol;
  LimitQuantity quantity;
  double limit;
};
// Argument: 0 I at max = 378 K, 1 dA at max = 370 K, 2 F at contact = 364 K.
constexpr SolveCase kSolveCases[] = {{"I", LimitQuantity::Max, 378},
                                     {"dA", LimitQuantity::Max, 370},
                                     {"F", LimitQuantity::Contact, 364}};

void BM_SolveBesideSolver(benchmark::State& state) {
  const SolveCase& c = kSolveCases[state.range(0)];
  const CalcInput input = testing::WorkedExampleInput();
  const SolveRequest request{FieldForSymbol(c.symbol), c.quantity, c.limit, ""};
  const int computations = RunSolve(input, request).search.computations;
  TimeBesideSolver(state, computations,
                   [&] { benchmark::DoNotOptimize(RunSolve(input, request).crossings); });
  state.SetLabel(c.symbol);
}
BENCHMARK(BM_SolveBesideSolver)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SensitivityBesideSolver(benchmark::State& state) {
  const CalcInput input = testing::WorkedExampleInput();
  const int computations = RunSensitivity(input).computations;
  TimeBesideSolver(state, computations,
                   [&] { benchmark::DoNotOptimize(RunSensitivity(input).inputs); });
}
BENCHMARK(BM_SensitivityBesideSolver)->Unit(benchmark::kMillisecond);

// The reading of a single run's entry texts: each read as a number, then
// the check of the values.
void BM_ReadingBesideSolver(benchmark::State& state) {
  DataSet data = testing::WorkedExampleInput().data;
  TimeBesideSolver(state, 1, [&] {
    ConvertEntries(data);
    benchmark::DoNotOptimize(CheckConvertedDataSet(data));
  });
}
BENCHMARK(BM_ReadingBesideSolver)->Unit(benchmark::kMillisecond);

// Everything a computation from texts does before the solver.
void BM_PreparationBesideSolver(benchmark::State& state) {
  const CalcInput input = testing::WorkedExampleInput();
  TimeBesideSolver(state, 1,
                   [&] { benchmark::DoNotOptimize(PrepareCalculation(input).configuration); });
}
BENCHMARK(BM_PreparationBesideSolver)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalidrox
