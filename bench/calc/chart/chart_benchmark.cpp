#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "calc/chart/calc_charts.h"
#include "calc/chart/chart_file.h"
#include "calc/run/sweep_run.h"
#include "calc/run/usable_cores.h"
#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

constexpr long long kSweepValues = 10'000;

ChartFormat FormatOf(const benchmark::State& state) {
  return static_cast<ChartFormat>(state.range(0));
}

void SetFormatLabel(benchmark::State& state) { state.SetLabel(ChartDeviceName(FormatOf(state))); }

// The computation of one data set, to set the charts against.
void BM_ComputeOneDataSet(benchmark::State& state) {
  const CalcInput input = testing::WorkedExampleInput();
  for (auto _ : state) benchmark::DoNotOptimize(Calculate(input, false));
}
BENCHMARK(BM_ComputeOneDataSet);

// The chart of that computation, drawn into memory. Argument: the format.
void BM_DrawProfileChart(benchmark::State& state) {
  const ProfileChart chart = ProfileChartOf(Calculate(testing::WorkedExampleInput(), false));
  for (auto _ : state) benchmark::DoNotOptimize(DrawProfileChart(chart, FormatOf(state)));
  SetFormatLabel(state);
}
BENCHMARK(BM_DrawProfileChart)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

SweepChart SweepOfCurrent(unsigned threads) {
  const CalcInput base = testing::WorkedExampleInput();
  const SweepPlan plan = *ReadSweepPlan("I=1:4000:10000", false).plan;
  SweepChart chart = SweepChartOf(PrepareCalculation(base).data, plan);
  RunSweep(base, plan, threads, nullptr, [&](const SweepChunk& chunk) {
    for (const SweepRow& row : chunk.rows) AddSweepRow(chart, row);
    return true;
  });
  return chart;
}

// The computation of a sweep of 10,000 values with its rows gathered for
// the chart. Argument: threads (0 = all cores).
void BM_ComputeSweep(benchmark::State& state) {
  const unsigned threads =
      state.range(0) == 0 ? UsableCores() : static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SweepOfCurrent(threads));
  state.SetItemsProcessed(state.iterations() * kSweepValues);
  state.counters["threads"] = threads;
}
BENCHMARK(BM_ComputeSweep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The chart of that sweep, drawn into memory. Argument: the format.
void BM_DrawSweepChart(benchmark::State& state) {
  const SweepChart chart = SweepOfCurrent(UsableCores());
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string drawn = DrawSweepChart(chart, FormatOf(state));
    bytes = drawn.size();
  }
  SetFormatLabel(state);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DrawSweepChart)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Writing the SVG of the sweep whole to a file, synced, in the temporary
// directory.
void BM_WriteSweepChartFile(benchmark::State& state) {
  const std::string drawn = DrawSweepChart(SweepOfCurrent(UsableCores()), ChartFormat::Svg);
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("kalidrox-chart-bench-" + std::to_string(getpid()) + ".svg"))
                               .string();
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileWhole(path, drawn));
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteSweepChartFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalidrox
