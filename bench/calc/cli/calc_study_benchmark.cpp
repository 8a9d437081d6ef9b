// kalidrox-calc's studies of the worked example set beside what they are
// held to: --tolerance with 100,000 samples beside a sweep of as many rows
// (goal: at most 1.1 times its time), and --physics-check beside a single
// run of the closed form.
#include <benchmark/benchmark.h>

#include "bench/calc/cli/calc_program_files.h"
#include "bench/support/paired_times.h"
#include "bench/support/program_timing.h"

namespace kalidrox {
namespace {

constexpr const char* kRuns = "100000";

using support::CalcProgram;
using support::DataFile;

void TimePair(benchmark::State& state, const std::vector<std::string>& program,
              const std::vector<std::string>& reference) {
  support::PairedTimes times([&] { return support::TimeRun(program, DataFile()); },
                             [&] { return support::TimeRun(reference, DataFile()); });
  for (auto _ : state) state.SetIterationTime(*times.TakeTurn());
  times.Report(state);
}

// Three tolerances, one of them normal, beside the sweep of the current
// over as many values, both reports on all cores.
void BM_ToleranceBesideSweep(benchmark::State& state) {
  TimePair(state,
           {CalcProgram(), "--tolerance", "dA=±0.0002,rA=±5%,F=±10%:normal", "--limit",
            "hottest=364", "--samples", kRuns, "-"},
           {CalcProgram(), "--sweep", std::string("I=1900:2100:") + kRuns, "-"});
}
BENCHMARK(BM_ToleranceBesideSweep)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

void BM_PhysicsCheckBesideSingleRun(benchmark::State& state) {
  TimePair(state, {CalcProgram(), "--physics-check", "-"}, {CalcProgram(), "-"});
}
BENCHMARK(BM_PhysicsCheckBesideSingleRun)
    ->UseManualTime()
    ->Iterations(501)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalidrox
