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
#include <vector>

#include "bench/calc/run/solve_cases.h"
#include "bench/support/paired_times.h"
#include "calc/read/parameter_symbols.h"
#include "calc/run/calculation.h"
#include "calc/run/limit_solve.h"
#include "calc/run/sensitivity.h"
#include "calc/run/sensitivity_run.h"
#include "calc/run/solve_run.h"
#include "calc/run/sweep_plan.h"
#include "calc/run/varied_entry.h"
#include "calc/run/varied_entry_runs.h"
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
  static const DataSet data = PrepareCalculation(support::WorkedExampleInput()).data;
  ResultSet results;
  return SecondsOf(runs, [&] {
    benchmark::DoNotOptimize(SolveThermalModel(data, results));
    benchmark::ClobberMemory();
  });
}

// `question` in turns beside `solver` (seconds of `repeats` times its
// computations), each repeated to a turn's length.
void TimeBeside(benchmark::State& state, const std::function<void()>& question,
                const std::function<double(int repeats)>& solver) {
  const int repeats = std::max(1, static_cast<int>(kTurnSeconds / SecondsOf(1, question)));
  support::PairedTimes times([&] { return SecondsOf(repeats, question) / repeats; },
                             [&] { return solver(repeats) / repeats; });
  for (auto _ : state) times.TakeTurn();
  times.Report(state);
}

// Beside `computations` runs of the solver on the worked example: the
// price the goals are set in.
void TimeBesideSolver(benchmark::State& state, int computations,
                      const std::function<void()>& question) {
  TimeBeside(state, question, [&](int repeats) { return SolverSeconds(computations * repeats); });
  state.counters["computations"] = computations;
}

// Beside the solver alone on the very data sets the question computes,
// which at other values of the varied entry may take more passes than the
// worked example: what the question adds to its computations.
void TimeBesideItsComputations(benchmark::State& state, const std::vector<DataSet>& sets,
                               const std::function<void()>& question) {
  TimeBeside(state, question, [&](int repeats) {
    ResultSet results;
    return SecondsOf(repeats, [&] {
      for (const DataSet& data : sets) {
        benchmark::DoNotOptimize(SolveThermalModel(data, results));
        benchmark::ClobberMemory();
      }
    });
  });
  state.counters["computations"] = static_cast<double>(sets.size());
}

// The data set a probe of the varied entry `field` at `value` hands to the
// solver, added to `sets`; the probe's row.
SweepRow RecordedProbe(VariedEntryRuns& runs, int field, double value, std::vector<DataSet>& sets) {
  SweepRow row = runs.Run(field, EntryTextOf(value).View());
  if (row.status != CalcStatus::InputError) {
    DataSet data = runs.Entries();
    data.Field(field).value = row.value;
    sets.push_back(data);
  }
  return row;
}

// Argument: the case of kSolveCases.
void BM_SolveBesideSolver(benchmark::State& state) {
  const support::SolveCase& c = support::kSolveCases[state.range(0)];
  const CalcInput input = support::WorkedExampleInput();
  const SolveRequest request{FieldForSymbol(c.symbol), c.quantity, c.limit, ""};
  const int computations = RunSolve(input, request).search.computations;
  TimeBesideSolver(state, computations,
                   [&] { benchmark::DoNotOptimize(RunSolve(input, request).crossings); });
  state.SetLabel(c.symbol);
}
BENCHMARK(BM_SolveBesideSolver)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The search of RunSolve, its probes recorded.
std::vector<DataSet> SolveComputations(const CalcInput& input, const SolveRequest& request) {
  VariedEntryRuns runs(input, "--solve");
  std::vector<DataSet> sets;
  const EntryRange range = RangeWithOthersKept(runs.Entries(), request.field);
  SearchLimit(
      [&](double value) {
        const SweepRow row = RecordedProbe(runs, request.field, value, sets);
        LimitProbe probe{row.value, std::nullopt};
        if (row.status == CalcStatus::Computed) probe.quantity = QuantityOf(row, request.quantity);
        return probe;
      },
      range.lower, range.upper, request.limit);
  return sets;
}

void BM_SolveBesideItsComputations(benchmark::State& state) {
  const support::SolveCase& c = support::kSolveCases[state.range(0)];
  const CalcInput input = support::WorkedExampleInput();
  const SolveRequest request{FieldForSymbol(c.symbol), c.quantity, c.limit, ""};
  TimeBesideItsComputations(state, SolveComputations(input, request),
                            [&] { benchmark::DoNotOptimize(RunSolve(input, request).crossings); });
  state.SetLabel(c.symbol);
}
BENCHMARK(BM_SolveBesideItsComputations)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SensitivityBesideSolver(benchmark::State& state) {
  const CalcInput input = support::WorkedExampleInput();
  const int computations = RunSensitivity(input).computations;
  TimeBesideSolver(state, computations,
                   [&] { benchmark::DoNotOptimize(RunSensitivity(input).inputs); });
}
BENCHMARK(BM_SensitivityBesideSolver)->Unit(benchmark::kMillisecond);

// The base and the probes of RunSensitivity, recorded.
std::vector<DataSet> SensitivityComputations(const CalcInput& input) {
  const Calculation base = Calculate(input, false);
  std::vector<DataSet> sets{base.data};
  VariedEntryRuns runs(input, "--sensitivity");
  std::vector<VariedInput> varied;
  for (int field = 1; field <= kFieldCount; ++field) {
    if (!TakesPart(field, base.data.contact)) continue;
    const EntryRange range = RangeWithOthersKept(base.data, field);
    varied.push_back({field, base.data.Value(field), range.lower, range.upper});
  }
  ComputeSensitivities(varied, {base.results.maxTemperature, base.results.contactTemperature},
                       [&](int field, double value) {
                         const SweepRow row = RecordedProbe(runs, field, value, sets);
                         return SensitivityProbe{
                             row.value,
                             SensitivityTemperatures{row.maxTemperature, row.contactTemperature}};
                       });
  return sets;
}

void BM_SensitivityBesideItsComputations(benchmark::State& state) {
  const CalcInput input = support::WorkedExampleInput();
  TimeBesideItsComputations(state, SensitivityComputations(input),
                            [&] { benchmark::DoNotOptimize(RunSensitivity(input).inputs); });
}
BENCHMARK(BM_SensitivityBesideItsComputations)->Unit(benchmark::kMillisecond);

// The reading of a single run's entry texts: each read as a number, then
// the check of the values.
void BM_ReadingBesideSolver(benchmark::State& state) {
  DataSet data = support::WorkedExampleInput().data;
  TimeBesideSolver(state, 1, [&] {
    ConvertEntries(data);
    benchmark::DoNotOptimize(CheckConvertedDataSet(data));
  });
}
BENCHMARK(BM_ReadingBesideSolver)->Unit(benchmark::kMillisecond);

// Everything a computation from texts does before the solver.
void BM_PreparationBesideSolver(benchmark::State& state) {
  const CalcInput input = support::WorkedExampleInput();
  TimeBesideSolver(state, 1,
                   [&] { benchmark::DoNotOptimize(PrepareCalculation(input).configuration); });
}
BENCHMARK(BM_PreparationBesideSolver)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalidrox
