/*
 * Turns the numbers of a run into the texts of the screens, so that the text and JSON reports show
 * the same strings.
 */
#include "calc/report/screen_figures.h"

#include "format/figure_texts.h"

namespace kalidrox {

ScreenFigures FiguresOf(const DataSet& data, const ResultSet& results,
                        const std::vector<double>& passTemperatures) {
  ScreenFigures figures;
  for (double temperature : passTemperatures) {
    figures.passTemperatures.push_back(ComputedTemperatureText(temperature));
  }
  const double h3 = data.Value(field::h3);
  const TemperatureProfile& profile = results.temperatureProfile;
  // TablePoint picks the profile point of a row and TableDistance its place; the rows end at T46,
  // so T51 appears only as chartEndTemperature.
  for (int i = 0; i < kTableRows; ++i) {
    const auto row = static_cast<std::size_t>(i);
    figures.tableX[row] = TableDistanceText(TableDistance(h3, i));
    figures.tableT[row] = TableTemperatureText(profile.At(TablePoint(i)));
  }
  figures.chartMaxTemperature = ScaleTemperatureText(results.maxTemperature);
  figures.chartEndTemperature = ScaleTemperatureText(profile.At(kProfilePoints));
  figures.chartLength = ScaleLengthText(h3);
  if (data.contact == ContactMode::TAK) {
    // The contact temperature is kept twice, in the form of the chart scale and in that of the
    // results.
    figures.chartContactTemperature = ScaleTemperatureText(results.contactTemperature);
    figures.contactTemperature = ResultTemperatureText(results.contactTemperature);
    figures.contactResistance = ContactResistanceText(results.contactResistance);
  } else {
    figures.centreTemperature = ResultTemperatureText(results.centreTemperature);
  }
  return figures;
}

}  // namespace kalidrox
