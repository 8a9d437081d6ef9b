#include "calc/chart/sweep_chart.h"

#include <algorithm>
#include <functional>

#include "calc/chart/chart_page.h"

namespace kalidrox {
namespace {

// Up to this many values each point is marked; beyond, only the line shows.
constexpr std::size_t kMarkedPoints = 60;
// The note under the chart breaks its lines before this many characters
// and has at most this many lines.
constexpr std::size_t kNoteLineLength = 80;
constexpr std::size_t kNoteLines = 3;

// Where no value was computed the frame shows the temperatures the path and
// the screen may be given.
constexpr double kEmptyLow = 273;
constexpr double kEmptyHigh = 500;

using Reading = std::function<double(const SweepChartPoint&)>;

ChartWindow WindowOf(const SweepChart& chart) {
  ChartWindow window;
  window.logarithmicX = chart.logarithmic;
  window.xMin = std::min(chart.from, chart.to);
  window.xMax = std::max(chart.from, chart.to);
  if (window.xMin == window.xMax) {
    const double value = window.xMin;
    window.xMin = chart.logarithmic ? value / 1.25 : value - std::max(0.05 * value, 1e-9);
    window.xMax = chart.logarithmic ? value * 1.25 : value + std::max(0.05 * value, 1e-9);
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
  FitTemperatures(window, low, high, 0.05, 0.05);
  return window;
}

// One reading of the points as lines through the runs of consecutive
// computed values; a run of one value, or every value of a short sweep, is
// marked.
void DrawSeries(ChartPage& page, const SweepChart& chart, const Reading& reading, Ink ink) {
  const bool markAll = chart.points.size() <= kMarkedPoints;
  std::size_t start = 0;
  while (start < chart.points.size()) {
    std::size_t end = start + 1;
    while (end < chart.points.size() && !chart.points[end].afterGap) ++end;
    std::vector<double> x, y;
    for (std::size_t i = start; i < end; ++i) {
      x.push_back(chart.points[i].value);
      y.push_back(reading(chart.points[i]));
    }
    if (x.size() > 1) page.Line(x, y, ink);
    if (markAll || x.size() == 1) page.Markers(x, y, ink, Marker::Point);
    start = end;
  }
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

std::string DrawSweepChart(const SweepChart& chart, ChartFormat format) {
  std::vector<std::string> below = chart.caption;
  for (std::string& line : LeftOutNote(chart)) below.push_back(std::move(line));
  ChartPage page(format, static_cast<int>(below.size()));
  const std::string quantity =
      chart.unit.empty() ? chart.symbol : chart.symbol + " [" + chart.unit + "]";
  page.Frame(WindowOf(chart), quantity, "T [K]",
             (chart.contact ? "Maximum and contact temperature against "
                            : "Maximum temperature against ") +
                 chart.symbol);
  DrawSeries(
      page, chart, [](const SweepChartPoint& p) { return p.maxTemperature; }, Ink::Profile);
  std::vector<LegendEntry> legend{{"maximum", Ink::Profile}};
  if (chart.contact) {
    DrawSeries(
        page, chart, [](const SweepChartPoint& p) { return p.contactTemperature; }, Ink::Contact);
    legend.push_back({"contact", Ink::Contact});
  }
  page.Legend(legend);
  page.TextBelow(below);
  return page.Finish();
}

}  // namespace kalidrox
