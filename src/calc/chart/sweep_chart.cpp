#include "calc/chart/sweep_chart.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "calc/chart/chart_script.h"
#include "calc/chart/gnuplot_text.h"

namespace kalidrox {
namespace {

// Up to this many values each point is marked; beyond, only the line shows.
constexpr std::size_t kMarkedPoints = 60;
// The note under the chart breaks its lines before this many characters
// and has at most this many lines.
constexpr std::size_t kNoteLineLength = 100;
constexpr std::size_t kNoteLines = 3;

// Where no value was computed the frame shows the temperatures the path and
// the screen may be given.
constexpr double kEmptyLow = 273;
constexpr double kEmptyHigh = 500;

using Reading = std::function<double(const SweepChartPoint&)>;

std::string Range(const char* axis, double low, double high) {
  return std::string("set ") + axis + "range [" + GnuplotNumber(low) + ":" + GnuplotNumber(high) +
         "]\n";
}

std::string RangeLines(const SweepChart& chart) {
  double xMin = std::min(chart.from, chart.to);
  double xMax = std::max(chart.from, chart.to);
  if (xMin == xMax) {
    const double value = xMin;
    xMin = chart.logarithmic ? value / 1.25 : value - std::max(0.05 * std::abs(value), 1e-9);
    xMax = chart.logarithmic ? value * 1.25 : value + std::max(0.05 * std::abs(value), 1e-9);
  }
  // A little room at the two ends, so that their marks are whole.
  if (chart.logarithmic) {
    const double room = std::pow(xMax / xMin, 0.01);
    xMin /= room;
    xMax *= room;
  } else {
    const double room = 0.01 * (xMax - xMin);
    xMin -= room;
    xMax += room;
  }
  double low = kEmptyLow, high = kEmptyHigh;
  if (!chart.points.empty()) {
    low = high = chart.points.front().maxTemperature;
    for (const SweepChartPoint& point : chart.points) {
      low = std::min(low, point.maxTemperature);
      high = std::max(high, point.maxTemperature);
      if (chart.contact) {
        low = std::min(low, point.contactTemperature);
        high = std::max(high, point.contactTemperature);
      }
    }
  }
  const double span = std::max(high - low, 1.0);
  return (chart.logarithmic ? "set logscale x 10\n" : "") + Range("x", xMin, xMax) +
         Range("y", low - 0.05 * span, high + 0.05 * span);
}

// One reading of the points, a blank row wherever values were left out,
// so that gnuplot breaks the line there.
std::vector<std::vector<double>> Series(const SweepChart& chart, const Reading& reading) {
  std::vector<std::vector<double>> rows;
  for (const SweepChartPoint& point : chart.points) {
    if (point.afterGap && !rows.empty()) rows.emplace_back();
    rows.push_back({point.value, reading(point)});
  }
  return rows;
}

// The points of a series that stand alone between gaps: a line cannot show
// them, so they are marked even in a long sweep.
std::vector<std::vector<double>> Lonely(const std::vector<std::vector<double>>& series) {
  std::vector<std::vector<double>> lonely;
  for (std::size_t i = 0; i < series.size(); ++i) {
    const bool alone = !series[i].empty() && (i == 0 || series[i - 1].empty()) &&
                       (i + 1 == series.size() || series[i + 1].empty());
    if (alone) lonely.push_back(series[i]);
  }
  return lonely;
}

// The note of the values left out, broken into lines, with the first
// `listed` of them named and the rest counted.
std::vector<std::string> NoteLines(const SweepChart& chart, std::size_t listed) {
  const long long valueCount = static_cast<long long>(chart.points.size()) + chart.leftOutCount;
  std::vector<std::string> items;
  for (std::size_t i = 0; i < listed; ++i) {
    const LeftOutValue& value = chart.listedLeftOut[i];
    items.push_back(chart.symbol + " = " + value.text + " (" + value.reason + ")");
  }
  const long long unlisted = chart.leftOutCount - static_cast<long long>(listed);
  if (unlisted > 0) items.push_back("and " + std::to_string(unlisted) + " more");

  std::vector<std::string> lines{"Left out, not computed: " + std::to_string(chart.leftOutCount) +
                                 " of " + std::to_string(valueCount) + " values:"};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string item = items[i] + (i + 1 < items.size() ? "," : ".");
    if (lines.back().size() + 1 + item.size() > kNoteLineLength) {
      lines.push_back(item);
    } else {
      lines.back() += " " + item;
    }
  }
  return lines;
}

// As many of the kept left-out values as the note's lines hold.
std::vector<std::string> LeftOutNote(const SweepChart& chart) {
  if (chart.leftOutCount == 0) return {};
  for (std::size_t listed = chart.listedLeftOut.size();; --listed) {
    std::vector<std::string> lines = NoteLines(chart, listed);
    if (lines.size() <= kNoteLines || listed == 0) return lines;
  }
}

// A series as a line, its points marked in a short sweep or where they
// stand alone; the plot's clauses and the data they read.
void AddSeries(const ChartStyle& style, const SweepChart& chart, const std::string& name,
               const std::string& title, const Reading& reading, const char* colour,
               std::string& data, std::vector<std::string>& clauses) {
  const std::vector<std::vector<double>> series = Series(chart, reading);
  data += DataBlock(name, series);
  const bool markAll = chart.points.size() <= kMarkedPoints;
  clauses.push_back("$" + name +
                    (markAll ? " with linespoints pointtype 7 pointsize 0.6" : " with lines") +
                    " lw 2 " + Colour(colour) + " title " + style.Text(title));
  const std::vector<std::vector<double>> lonely = Lonely(series);
  if (!markAll && !lonely.empty()) {
    data += DataBlock(name + "_alone", lonely);
    clauses.push_back("$" + name + "_alone with points pointtype 7 pointsize 0.6 " +
                      Colour(colour) + " notitle");
  }
}

}  // namespace

void SweepChart::AddComputed(double value, double maxTemperature, double contactTemperature) {
  points.push_back({value, maxTemperature, contactTemperature, lastWasLeftOut_});
  lastWasLeftOut_ = false;
}

void SweepChart::AddLeftOut(const std::string& text, const std::string& reason) {
  if (listedLeftOut.size() < kListedLeftOut) listedLeftOut.push_back({text, reason});
  ++leftOutCount;
  lastWasLeftOut_ = true;
}

std::string SweepChartScript(const SweepChart& chart, const ChartStyle& style) {
  std::vector<std::string> below = chart.caption;
  for (std::string& line : LeftOutNote(chart)) below.push_back(std::move(line));
  const std::string quantity =
      chart.unit.empty() ? chart.symbol : chart.symbol + " [" + chart.unit + "]";
  std::string script = FrameLines(style,
                                  (chart.contact ? "Maximum and contact temperature against "
                                                 : "Maximum temperature against ") +
                                      chart.symbol,
                                  quantity, "T [K]", below) +
                       RangeLines(chart);
  std::string data;
  std::vector<std::string> clauses;
  AddSeries(
      style, chart, "maximum", "maximum", [](const SweepChartPoint& p) { return p.maxTemperature; },
      ink::kProfile, data, clauses);
  if (chart.contact) {
    AddSeries(
        style, chart, "contact", "contact",
        [](const SweepChartPoint& p) { return p.contactTemperature; }, ink::kContact, data,
        clauses);
  }
  std::vector<std::vector<double>> above;
  for (const SweepChartPoint& point : chart.points) {
    const double hottest = chart.contact ? std::max(point.maxTemperature, point.contactTemperature)
                                         : point.maxTemperature;
    if (hottest > chart.warnAbove) above.push_back({point.value, hottest});
  }
  if (!above.empty()) {
    data += DataBlock("above", above);
    clauses.push_back("$above with points pointtype 6 pointsize 1.6 lw 2 " + Colour(ink::kWarning) +
                      " title " + style.Text("above " + GnuplotNumber(chart.warnAbove) + " K"));
  }
  // With no value computed there is nothing to plot but the frame.
  if (chart.points.empty()) clauses = {"NaN notitle"};
  std::string plot = "plot ";
  for (std::size_t i = 0; i < clauses.size(); ++i) plot += (i > 0 ? ", \\\n  " : "") + clauses[i];
  return script + data + plot + "\n";
}

}  // namespace kalidrox
