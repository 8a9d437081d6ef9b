/*
 * Writes the closed-form and the full temperature profile point by point as comma-separated text,
 * with full minus closed as the last column.
 */
#include "calc/report/physics_check_position.h"
#include "calc/report/physics_check_reports.h"
#include "format/number_text.h"

namespace kalidrox {

std::string PhysicsCheckCsv(const PhysicsCheck& check) {
  const double h3 = check.closed.data.Value(field::h3);
  const TemperatureProfile& closed = check.closed.results.temperatureProfile;
  std::string text = "x,closedTemperature,fullTemperature,difference\n";
  for (int j = 1; j <= kProfilePoints; ++j) {
    // For h3 = 0.5 and 51 points the step is 0.01, so point 11 stands at 0.1.
    text += ShortestText(ProfilePointPosition(h3, j)) + "," + ShortestText(closed.At(j)) + "," +
            ShortestText(check.full.profile.At(j)) + "," +
            ShortestText(check.full.profile.At(j) - closed.At(j)) + "\n";
  }
  return text;
}

}  // namespace kalidrox
