#include "calc/report/screen_figures.h"

#include "format/real_to_text.h"

namespace kalidrox {

double TableDistance(double h3, int row) { return (h3 / 50) * row * 5; }

ScreenFigures FiguresOf(const DataSet& data, const ResultSet& results,
                        const std::vector<double>& passTemperatures) {
  ScreenFigures figures;
  for (double temperature : passTemperatures) {
    figures.passTemperatures.push_back(RealToText(temperature, 8, 1));
  }
  const double h3 = data.Value(field::h3);
  const TemperatureProfile& profile = results.temperatureProfile;
  for (int i = 0; i < kTableRows; ++i) {
    const auto row = static_cast<std::size_t>(i);
    figures.tableX[row] = RealToText(TableDistance(h3, i), 5, 2);
    figures.tableT[row] = RealToText(profile.At(5 * i + 1), 7, 3);
  }
  figures.chartMaxTemperature = RealToText(results.maxTemperature, 7, 1);
  figures.chartEndTemperature = RealToText(profile.At(kProfilePoints), 7, 1);
  figures.chartLength = RealToText(h3, 4, 2);
  if (data.contact == ContactMode::TAK) {
    figures.chartContactTemperature = RealToText(results.contactTemperature, 7, 1);
    figures.contactTemperature = RealToText(results.contactTemperature, 7, 2);
    figures.contactResistance = RealToText(results.contactResistance * 1000, 11, 6);
  } else {
    figures.centreTemperature = RealToText(results.centreTemperature, 7, 2);
  }
  return figures;
}

}  // namespace kalidrox
