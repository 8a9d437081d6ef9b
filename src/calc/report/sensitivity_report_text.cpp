/*
 * Prints the base temperatures, a short explanation and a table with one row per input. The
 * contact column appears only with a contact, in the heading and the rows alike. The base results
 * are read without a look at the status, so the caller must pass a run whose base was computed.
 */
#include "calc/report/reports.h"
#include "calc/report/sensitivity_reports.h"
#include "calc/report/text_columns.h"
#include "format/real_to_text.h"

namespace kalidrox {
namespace {

std::string DifferenceWords(const InputSensitivity& input) {
  // This comes before the switch because a failed input still holds the difference it tried, which
  // would otherwise be printed as if it had worked.
  if (!input.elasticity && input.difference != DifferenceKind::None) return "not computed";
  switch (input.difference) {
    case DifferenceKind::Central:
      return "central";
    case DifferenceKind::Backward:
      return "one-sided below (upper bound)";
    case DifferenceKind::Forward:
      return "one-sided above (lower bound)";
    case DifferenceKind::None:
      break;
  }
  return "no room to change";
}

// The member pointer names which temperature to print, so both columns share the same handling of
// a missing value.
std::string Figure(const std::optional<SensitivityTemperatures>& elasticity,
                   double SensitivityTemperatures::*temperature, int width) {
  if (!elasticity) return PadLeft("-", static_cast<std::size_t>(width));
  return RealToText((*elasticity).*temperature, width, 2);
}

}  // namespace

std::string SensitivityReportText(const SensitivityRun& run) {
  const bool contact = run.base.data.contact == ContactMode::TAK;
  const ResultSet& results = run.base.results;
  std::string text = ReportLine(
      "Hottest temperature:", RealToText(HottestTemperature(results, run.base.data.contact), 7, 2),
      " [K]");
  text += ReportLine("Maximum temperature:", RealToText(results.maxTemperature, 7, 2), " [K]");
  if (contact) {
    text +=
        ReportLine("Contact temperature:", RealToText(results.contactTemperature, 7, 2), " [K]");
  }
  text += ReportLine("Computations:", std::to_string(run.computations), "");
  text +=
      "\nChange of the temperature for a relative change of one input, dT/d(ln x) in K\n"
      "(an input 1 % larger changes the temperature by about a hundredth of it):\n\n";
  text += PadRight("input", 7) + PadRight("value", 17) + "max T [K]" +
          (contact ? "  contact T [K]" : "") + "  difference\n";
  for (const InputSensitivity& input : run.inputs) {
    const ParameterField& field = run.base.data.Field(input.field);
    // The widths 7, 17 and 9 match the heading above, where "max T [K]" is 9 characters long.
    text += PadRight(std::string(field.symbol), 7) + PadRight(field.text, 17) +
            Figure(input.elasticity, &SensitivityTemperatures::maxTemperature, 9);
    if (contact) {
      text += "  " + Figure(input.elasticity, &SensitivityTemperatures::contactTemperature, 13);
    }
    text += "  " + DifferenceWords(input) + "\n";
  }
  return text;
}

}  // namespace kalidrox
