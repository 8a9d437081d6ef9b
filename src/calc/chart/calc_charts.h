#pragma once

#include <functional>
#include <optional>
#include <string>

#include "calc/chart/chart_format.h"
#include "calc/chart/profile_chart.h"
#include "calc/chart/sweep_chart.h"
#include "calc/read/calc_input.h"
#include "calc/run/calculation.h"
#include "calc/run/sweep_plan.h"
#include "calc/run/sweep_row.h"

namespace kalidrox {

// A sweep of more values is not drawn: its chart would hold far more
// points than it can show, and the points would have to be kept until the
// end of the sweep.
inline constexpr long long kMostChartedValues = 1'000'000;

// How --chart draws: the file, its size, the gnuplot to run and the level
// above which points are marked.
struct ChartSettings {
  std::string path;
  ChartSize size;
  std::string gnuplot;  // as the option or the variable gives it; empty for the PATH's
  const char* searchPath = nullptr;
  double warnAbove = kHighestPlausibleTemperature;
};

// Why no chart can be written as `settings` ask, as a message that names
// the file; none when one can. A script (.gp) needs no gnuplot.
std::optional<std::string> ChartRefusal(const ChartSettings& settings);

// The chart of a computed run: the profile, the elements, the contact
// temperature, and the key inputs and dimensions as its caption.
ProfileChart ProfileChartOf(const Calculation& run, double warnAbove);

// The chart of a sweep before its first row: the swept entry in the
// chart's unit and the caption. `data` holds the converted entries of the
// base input.
SweepChart SweepChartOf(const DataSet& data, const SweepPlan& plan, double warnAbove);

// The next row of the sweep, in the order of its values.
void AddSweepRow(SweepChart& chart, const SweepRow& row);

// The script of a chart in a style.
using ChartScript = std::function<std::string(const ChartStyle& style)>;

// Draws the chart of `script` into the file of `settings`, whole or not at
// all; a script file (.gp) is the SVG's script, written as it is. Why it
// was not written, or none.
std::optional<std::string> WriteChart(const ChartSettings& settings, const ChartScript& script);

}  // namespace kalidrox
