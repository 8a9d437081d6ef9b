/*
 * Writes the crossings of a solve as CSV, one line each under a head line; the contact mode picks
 * both the name and the figure of the third column, so the two agree.
 */
#include "calc/number_text.h"
#include "calc/solve_reports.h"

namespace kalidrox {

std::string SolveCsv(const SolveRun& run) {
  const bool contact = run.contact == ContactMode::TAK;
  // Fields count from 1, the table from 0.
  std::string text(kParameters[static_cast<std::size_t>(run.request.field - 1)].symbol);
  text += contact ? ",maxTemperature,contactTemperature,passes\n"
                  : ",maxTemperature,centreTemperature,passes\n";
  for (const SweepRow& crossing : run.crossings) {
    const double headline = contact ? crossing.contactTemperature : crossing.centreTemperature;
    text += crossing.text + "," + ShortestText(crossing.maxTemperature) + "," +
            ShortestText(headline) + "," + std::to_string(crossing.passes) + "\n";
  }
  return text;
}

}  // namespace kalidrox
