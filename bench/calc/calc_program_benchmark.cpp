// kalidrox-calc as a script starts it: one run of the worked example beside
// /bin/true, and the whole 1,000,000-row sweep of the current in each
// output format, written to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bench/support/program_timing.h"
#include "calc/worked_example.h"

namespace kalidrox {
namespace {

constexpr long long kSweepValues = 1'000'000;

// The worked example as a data file, written once.
const std::string& DataFile() {
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / "kalidrox-calc-benchmark.dat").string();
    std::ofstream(file) << testing::kWorkedExample;
    return file;
  }();
  return path;
}

void TimeRuns(benchmark::State& state, const std::vector<std::string>& arguments) {
  for (auto _ : state) state.SetIterationTime(bench::TimeRun(arguments, DataFile()));
}

void BM_TrueRun(benchmark::State& state) { TimeRuns(state, {"/bin/true"}); }
BENCHMARK(BM_TrueRun)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SingleRun(benchmark::State& state) { TimeRuns(state, {KALIDROX_CALC_PROGRAM, "-"}); }
BENCHMARK(BM_SingleRun)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SweepProgram(benchmark::State& state, const char* format) {
  TimeRuns(state, {KALIDROX_CALC_PROGRAM, "-f", format, "--sweep",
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
