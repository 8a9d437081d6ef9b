/*
 * Lays out a check as plain text: a sentence on the grid, the two profiles point by point, a table
 * of the main figures, then the largest difference and the discretisation error. It reads both
 * result sets without looking at a status, so the caller must make sure that both computations
 * succeeded. Differences in the two tables are full minus closed, so a positive one means that the
 * full problem gives the larger value.
 */
#include "calc/report/physics_check_position.h"
#include "calc/report/physics_check_reports.h"
#include "calc/report/reports.h"
#include "calc/report/text_columns.h"
#include "format/real_to_text.h"

namespace kalidrox {

std::string PhysicsCheckReportText(const PhysicsCheck& check) {
  const DataSet& data = check.closed.data;
  const bool contact = data.contact == ContactMode::TAK;
  const ResultSet& closed = check.closed.results;
  const FullModelSolution& full = check.full;
  const double h3 = data.Value(field::h3);
  std::string text =
      "The closed form beside the full steady-state problem (radiation to the fourth\n"
      "power, each resistivity at the local temperature, the heat flow carried\n"
      "across the joints), solved on " +
      std::to_string(full.cells) + " cells in " + std::to_string(full.newtonIterations) +
      " Newton iterations.\n\n";
  text += "x [m]    closed [K]  full [K]  full - closed [K]\n";
  for (int j = 1; j <= kProfilePoints; ++j) {
    // The difference is taken before rounding, so it can differ in the last digit from that of the
    // two printed figures.
    const double difference = full.profile.At(j) - closed.temperatureProfile.At(j);
    text += RealToText(ProfilePointPosition(h3, j), 6, 4) + "  " +
            RealToText(closed.temperatureProfile.At(j), 9, 3) + "  " +
            RealToText(full.profile.At(j), 8, 3) + "  " + RealToText(difference, 8, 3) + "\n";
  }
  const auto both = [](const char* label, double closedValue, double fullValue, int decimals) {
    // The label column is 22 wide, as in ReportLine, and the three figures take 10 each.
    return PadRight(label, 22) + RealToText(closedValue, 10, decimals) +
           RealToText(fullValue, 10, decimals) + RealToText(fullValue - closedValue, 10, decimals) +
           "\n";
  };
  text += "\n" + PadRight("", 22) + "    closed      full  difference\n";
  text += both("Maximum [K]:", closed.maxTemperature, full.maxTemperature, 3);
  if (contact) {
    text += both("Contact [K]:", closed.contactTemperature, full.contactTemperature, 3);
    // Ohms become milliohms: 0.00025 is printed as 0.250000.
    text +=
        both("Contact res. [mΩ]:", closed.contactResistance * 1e3, full.contactResistance * 1e3, 6);
  } else {
    text += both("Centre [K]:", closed.centreTemperature, full.centreTemperature, 3);
  }
  text += both("Hottest [K]:", check.closedHottest, full.hottest, 3);
  text += "\n" +
          ReportLine("Largest difference:",
                     RealToText(check.largestDifference, 0, 3) + " K at x = " +
                         RealToText(ProfilePointPosition(h3, check.largestDifferencePoint), 0, 4),
                     " [m]");
  // The figure is printed either way; refined only picks the wording, and when false the text says
  // that the cell limit was reached before the change fell below 0.001 K.
  text += ReportLine("Discretisation error:", RealToText(full.discretisationError, 0, 6),
                     full.refined ? " [K] (change of the hottest temperature on the last halving "
                                    "of the cells)"
                                  : " [K] (change of the hottest temperature on the last halving "
                                    "of the cells, not below 0.001 K: the cells reached their "
                                    "most)");
  return text;
}

}  // namespace kalidrox
