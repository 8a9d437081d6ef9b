// kalidrox-calc as a script starts it: one run of the worked example beside
// /bin/true, and the whole 1,000,000-row sweep of the current in each
// output format, written to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/calc/cli/calc_program_files.h"
#include "bench/support/paired_times.h"
#include "bench/support/program_timing.h"

namespace kalidrox {
namespace {

constexpr long long kSweepValues = 1'000'000;

using support::CalcProgram;
using support::DataFile;

void TimeRuns(benchmark::State& state, const std::vector<std::string>& arguments) {
  for (auto _ : state) state.SetIterationTime(support::TimeRun(arguments, DataFile()));
}

// A single run of the worked example and one of /bin/true in turn.
void BM_SingleRunBesideTrue(benchmark::State& state) {
  const std::vector<std::string> run = {CalcProgram(), "-"}, reference = {"/bin/true"};
  support::PairedTimes times([&] { return support::TimeRun(run, DataFile()); },
                             [&] { return support::TimeRun(reference, DataFile()); });
  for (auto _ : state) state.SetIterationTime(*times.TakeTurn());
  times.Report(state);
}
BENCHMARK(BM_SingleRunBesideTrue)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_SweepProgram(benchmark::State& state, const char* format) {
  TimeRuns(state, {CalcProgram(), "-f", format, "--sweep",
                   "I=1:4000:" + std::to_string(kSweepValues), "-"});
  state.SetItemsProcessed(state.iterations() * kSweepValues);
}
BENCHMARK_CAPTURE(BM_SweepProgram, csv, "csv")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SweepProgram, json, "json")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SweepProgram, report, "report")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalidrox
