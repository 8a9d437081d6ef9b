/*
 * Writes one row per input, keeping the number of columns fixed for a given contact mode even when
 * an elasticity is missing.
 */
#include "calc/report/sensitivity_reports.h"
#include "format/number_text.h"

namespace kalidrox {

std::string SensitivityCsv(const SensitivityRun& run) {
  const bool contact = run.base.data.contact == ContactMode::TAK;
  std::string text = contact ? "symbol,value,maxTemperatureElasticity,"
                               "contactTemperatureElasticity,difference\n"
                             : "symbol,value,maxTemperatureElasticity,difference\n";
  for (const InputSensitivity& input : run.inputs) {
    const ParameterField& field = run.base.data.Field(input.field);
    text += std::string(field.symbol) + "," + field.text + ",";
    if (input.elasticity) {
      text += ShortestText(input.elasticity->maxTemperature) + ",";
      if (contact) text += ShortestText(input.elasticity->contactTemperature) + ",";
    } else {
      // With a contact a failed row reads symbol,value,,,failed: two empty cells, and five columns
      // as in the header.
      text += contact ? ",," : ",";
    }
    // A missing elasticity reads "none" if there was no room for a step, else "failed".
    text += std::string(input.elasticity || input.difference == DifferenceKind::None
                            ? DifferenceName(input.difference)
                            : "failed") +
            "\n";
  }
  return text;
}

}  // namespace kalidrox
