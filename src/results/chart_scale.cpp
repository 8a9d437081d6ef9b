/*
 * Derives the chart's kelvins per row and places single temperatures with such a scale.
 */
#include "results/chart_scale.h"

#include <cmath>

#include "platform/screen_buffer.h"

namespace kalidrox {

double ChartScale(const ResultSet& results) {
  return (results.maxTemperature - results.temperatureProfile.At(kProfilePoints)) / kChartScaleRows;
}

std::optional<int> PointRow(double temperature, double endTemperature, double scale) {
  const double row = kChartAxisRow - std::round((temperature - endTemperature) / scale);
  // Negated so that NaN, which fails both comparisons, gives no row.
  if (!(row >= 1 && row <= kScreenRows)) return std::nullopt;
  return static_cast<int>(row);
}

}  // namespace kalidrox
