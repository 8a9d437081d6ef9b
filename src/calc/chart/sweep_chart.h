#pragma once

#include <string>
#include <vector>

#include "calc/chart/chart_script.h"
#include "calc/run/plausibility.h"

namespace kalidrox {

// One computed value of a sweep.
struct SweepChartPoint {
  double value = 0;               // in the chart's unit
  double maxTemperature = 0;      // K
  double contactTemperature = 0;  // K, with a contact
  bool afterGap = false;          // values before it were left out
};

// A value of a sweep that was not computed.
struct LeftOutValue {
  std::string text;    // as the entry was given it
  std::string reason;  // "overflow", "pass cap", ...
};

// What the chart of a sweep shows, gathered value by value in the sweep's
// order. Of the left-out values only the first few are kept for the note.
class SweepChart {
 public:
  static constexpr std::size_t kListedLeftOut = 12;

  std::string symbol;  // of the swept entry
  std::string unit;    // the chart's, empty for a quantity without one
  double scale = 1;    // the chart's units per unit of the entry
  double from = 0;     // the ends of the sweep, in the chart's unit
  double to = 0;
  bool logarithmic = false;
  bool contact = false;
  double warnAbove = kHighestPlausibleTemperature;  // K, points above are marked
  std::vector<std::string> caption;                 // lines under the chart

  std::vector<SweepChartPoint> points;
  std::vector<LeftOutValue> listedLeftOut;
  long long leftOutCount = 0;

  void AddComputed(double value, double maxTemperature, double contactTemperature);
  void AddLeftOut(const std::string& text, const std::string& reason);

 private:
  bool lastWasLeftOut_ = false;
};

// The gnuplot script that draws, in `style`, the maximum temperature
// (and with a contact the contact temperature) against the swept value,
// each line broken where values were left out, the points above the
// warning level marked, and a note under the frame that lists the values
// left out. The data are inline.
std::string SweepChartScript(const SweepChart& chart, const ChartStyle& style);

}  // namespace kalidrox
