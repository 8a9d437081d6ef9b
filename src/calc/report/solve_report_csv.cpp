/*
 * Writes one row per crossing found by a solve run, with the sought input as the first column; a
 * run without crossings gives the header alone.
 */
#include "calc/report/solve_reports.h"
#include "format/number_text.h"

namespace kalidrox {

std::string SolveCsv(const SolveRun& run) {
  const bool contact = run.contact == ContactMode::TAK;
  std::string text(Parameter(run.request.field).symbol);
  text +=
      ",hottestTemperature,maxTemperature,contactTemperature,centreTemperature,"
      "contactResistanceMilliohms,passes\n";
  for (const SweepRow& crossing : run.crossings) {
    // Without a contact its two cells stay empty, so that the row keeps its seven columns.
    text += crossing.text + "," + ShortestText(crossing.hottestTemperature) + "," +
            ShortestText(crossing.maxTemperature) + "," +
            (contact ? ShortestText(crossing.contactTemperature) : "") + "," +
            ShortestText(crossing.centreTemperature) + "," +
            (contact ? ShortestText(crossing.contactResistance * 1000) : "") + "," +
            std::to_string(crossing.passes) + "\n";
  }
  return text;
}

}  // namespace kalidrox
