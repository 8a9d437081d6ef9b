#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/chart/chart_script.h"
#include "calc/run/plausibility.h"

namespace kalidrox {

// What the chart of one temperature profile shows.
struct ProfileChart {
  std::vector<double> x;            // m, from the centre to the outlet
  std::vector<double> temperature;  // K, at each x
  double h1 = 0;                    // m, ends of the elements A, B and C
  double h2 = 0;
  double h3 = 0;
  std::optional<double> contactTemperature;         // K, with a contact
  double warnAbove = kHighestPlausibleTemperature;  // K, points above are marked
  std::vector<std::string> caption;                 // lines under the chart
};

// The gnuplot script that draws the profile in `style`: the line through its points, x in mm, the
// elements shaded and named, the maximum and the contact temperature
// marked with their values in the key, the points above the warning level
// marked, and the caption under the frame. The data are inline.
std::string ProfileChartScript(const ProfileChart& chart, const ChartStyle& style);

}  // namespace kalidrox
