#pragma once

#include <optional>

#include "thermal/result_set.h"

namespace kalidrox {

// The chart's temperature scale: the end of the path (T51) on the x axis
// in row 23, the maximum in row 7, 16 rows between them.
inline constexpr int kChartAxisRow = 23;
inline constexpr int kChartScaleRows = 16;
// Points T1-T50 are plotted; T51 is the label under the axis.
inline constexpr int kPlottedPoints = kProfilePoints - 1;

// Kelvin per row; exactly 0 when no point of the profile is warmer than
// its end, and the chart then has no scale.
double ChartScale(const ResultSet& results);

// The screen row of a temperature: row 23 less the rows it stands above
// the end temperature, rounded half away from zero. No row (nullopt) when
// that lies off the screen, however far, or is not a number; it is worked
// out in double, so no out-of-range value is ever turned into an int.
std::optional<int> PointRow(double temperature, double endTemperature, double scale);

}  // namespace kalidrox
