#pragma once

#include <string>
#include <vector>

#include "calc/chart/chart_format.h"

namespace kalidrox {

// One computed value of a sweep.
struct SweepChartPoint {
  double value = 0;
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
  std::string unit;    // empty for a quantity without one
  double from = 0;     // the ends of the sweep
  double to = 0;
  bool logarithmic = false;
  bool contact = false;
  std::vector<std::string> caption;  // lines under the chart

  std::vector<SweepChartPoint> points;
  std::vector<LeftOutValue> listedLeftOut;
  long long leftOutCount = 0;

  void AddComputed(double value, double maxTemperature, double contactTemperature);
  void AddLeftOut(const std::string& text, const std::string& reason);

 private:
  bool lastWasLeftOut_ = false;
};

// The maximum temperature (and with a contact the contact temperature)
// against the swept value, the line broken where values were left out, and
// a note that lists them; the bytes of a file in `format`.
std::string DrawSweepChart(const SweepChart& chart, ChartFormat format);

}  // namespace kalidrox
