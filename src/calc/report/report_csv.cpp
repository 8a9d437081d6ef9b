/*
 * Writes the temperature profile of a run as comma-separated text; it does not look at the status,
 * so the run must be computed.
 */
#include "calc/report/reports.h"
#include "calc/report/written_distance.h"
#include "format/number_text.h"

namespace kalidrox {

std::string ProfileCsv(const Calculation& run) {
  const double h3 = run.data.Value(field::h3);
  std::string text = "x,T\n";
  for (int j = 1; j <= kProfilePoints; ++j) {
    text += ShortestText(WrittenDistance(h3, j)) + "," +
            ShortestText(run.results.temperatureProfile.At(j)) + "\n";
  }
  return text;
}

}  // namespace kalidrox
