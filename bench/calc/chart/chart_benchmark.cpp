#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "calc/chart/calc_charts.h"
#include "calc/run/sweep_run.h"
#include "calc/run/usable_cores.h"
#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

constexpr long long kSweepValues = 10'000;

// The formats by argument, in the order of ChartFormat.
constexpr const char* kExtensions[] = {".svg", ".pdf", ".png", ".tex", ".gp"};

// A chart file of the format the benchmark's argument names, in the
// temporary directory, drawn by the gnuplot on the PATH.
ChartSettings SettingsFor(const benchmark::State& state) {
  ChartSettings settings;
  settings.path =
      (std::filesystem::temp_directory_path() /
       ("kalidrox-chart-bench-" + std::to_string(getpid()) + kExtensions[state.range(0)]))
          .string();
  settings.searchPath = std::getenv("PATH");
  return settings;
}

void RemoveChart(const ChartSettings& settings) {
  std::filesystem::remove(settings.path);
  std::filesystem::remove(std::filesystem::path(settings.path).replace_extension(".pdf"));
}

// The computation of one data set, to set the charts against.
void BM_ComputeOneDataSet(benchmark::State& state) {
  const CalcInput input = support::WorkedExampleInput();
  for (auto _ : state) benchmark::DoNotOptimize(Calculate(input, false));
}
BENCHMARK(BM_ComputeOneDataSet);

// The chart of that computation: its script written and gnuplot run on it
// into the file. Argument: the format.
void BM_WriteProfileChart(benchmark::State& state) {
  const ProfileChart chart =
      ProfileChartOf(Calculate(support::WorkedExampleInput(), false), kHighestPlausibleTemperature);
  const ChartSettings settings = SettingsFor(state);
  for (auto _ : state) {
    const auto problem = WriteChart(
        settings, [&](const ChartStyle& style) { return ProfileChartScript(chart, style); });
    if (problem) state.SkipWithError(problem->c_str());
  }
  state.SetLabel(kExtensions[state.range(0)]);
  RemoveChart(settings);
}
BENCHMARK(BM_WriteProfileChart)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

SweepChart SweepOfCurrent(unsigned threads) {
  const CalcInput base = support::WorkedExampleInput();
  const SweepPlan plan = *ReadSweepPlan("I=1:4000:10000", false).plan;
  SweepChart chart =
      SweepChartOf(PrepareCalculation(base).data, plan, kHighestPlausibleTemperature);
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

// The script of that sweep alone, with its 10,000 rows inline.
void BM_SweepChartScript(benchmark::State& state) {
  const SweepChart chart = SweepOfCurrent(UsableCores());
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string script = SweepChartScript(chart, {});
    bytes = script.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SweepChartScript)->Unit(benchmark::kMillisecond);

// The chart of that sweep drawn into its file. Argument: the format.
void BM_WriteSweepChart(benchmark::State& state) {
  const SweepChart chart = SweepOfCurrent(UsableCores());
  const ChartSettings settings = SettingsFor(state);
  for (auto _ : state) {
    const auto problem = WriteChart(
        settings, [&](const ChartStyle& style) { return SweepChartScript(chart, style); });
    if (problem) state.SkipWithError(problem->c_str());
  }
  state.SetLabel(kExtensions[state.range(0)]);
  std::error_code missing;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(settings.path, missing));
  RemoveChart(settings);
}
BENCHMARK(BM_WriteSweepChart)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kalidrox
