/*
 * Draws profile and sweep charts in memory and hands the bytes to WriteFileWhole, with the format
 * taken from the path's extension.
 */
#include "calc/chart/plplot_chart_maker.h"

#include "calc/chart/calc_charts.h"
#include "calc/chart/chart_file.h"

namespace kalidrox {

std::optional<std::string> PlplotChartMaker::Refusal(const std::string& path) const {
  return ChartRefusal(path);
}

std::optional<std::string> PlplotChartMaker::WriteProfile(const Calculation& run,
                                                          const std::string& path) const {
  // The path must have a chart extension, as the format is dereferenced unchecked.
  return WriteFileWhole(path, DrawProfileChart(ProfileChartOf(run), *ChartFormatOf(path)));
}

void PlplotChartMaker::BeginSweep(const DataSet& data, const SweepPlan& plan) {
  // Replaces any earlier sweep together with its rows.
  sweep_ = SweepChartOf(data, plan);
}

// The qualified name is needed because this method hides the free function. BeginSweep must have
// run first, here and in WriteSweep, since sweep_ is dereferenced unchecked.
void PlplotChartMaker::AddSweepRow(const SweepRow& row) { kalidrox::AddSweepRow(*sweep_, row); }

std::optional<std::string> PlplotChartMaker::WriteSweep(const std::string& path) const {
  return WriteFileWhole(path, DrawSweepChart(*sweep_, *ChartFormatOf(path)));
}

}  // namespace kalidrox
