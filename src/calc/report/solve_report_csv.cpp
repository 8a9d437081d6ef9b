#include "format/number_text.h"
#include "calc/report/solve_reports.h"

namespace kalidrox {

std::string SolveCsv(const SolveRun& run) {
  const bool contact = run.contact == ContactMode::TAK;
  std::string text(Parameter(run.request.field).symbol);
  text += contact ? ",maxTemperature,contactTemperature,passes\n"
                  : ",maxTemperature,centreTemperature,passes\n";
  for (const SweepRow& crossing : run.crossings) {
    text += crossing.text + "," + ShortestText(crossing.maxTemperature) + "," +
            ShortestText(HeadlineTemperature(crossing, run.contact)) + "," +
            std::to_string(crossing.passes) + "\n";
  }
  return text;
}

}  // namespace kalidrox
