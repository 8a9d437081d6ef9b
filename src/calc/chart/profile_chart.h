#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/chart/chart_format.h"

namespace kalidrox {

// What the chart of one temperature profile shows.
struct ProfileChart {
  std::vector<double> x;            // m, from the centre to the outlet
  std::vector<double> temperature;  // K, at each x
  double h1 = 0;                    // ends of the elements A, B and C
  double h2 = 0;
  double h3 = 0;
  std::optional<double> contactTemperature;  // K, with a contact
  std::vector<std::string> caption;          // lines under the chart
};

// The profile as a line through its points with axes, the elements and
// their boundaries, the maximum and the contact temperature marked and
// labelled, and the caption; the bytes of a file in `format`.
std::string DrawProfileChart(const ProfileChart& chart, ChartFormat format);

}  // namespace kalidrox
