/*
 * Builds the JSON document of one run and lets it grow with how far the run got. The inputs, the
 * check and the configuration are written for every run, the passes once the status is not an
 * input error, and the profile, results and screen texts only for a computed run. Keys keep the
 * order in which they are inserted, so the order of the statements is the order of the output.
 */
#include "calc/read/parameter_symbols.h"
#include "calc/report/json_document.h"
#include "calc/report/reports.h"
#include "calc/report/screen_figures.h"
#include "calc/report/written_distance.h"
#include "input/parameter_table.h"

namespace kalidrox {
namespace {

using Json = nlohmann::ordered_json;

Json InputsJson(const CalcInput& input, const Calculation& run) {
  Json inputs = Json::array();
  for (int number = 1; number <= kFieldCount; ++number) {
    const ParameterField& field = run.data.Field(number);
    const EntryOrigin& origin = input.Origin(number);
    // Every field is listed, needed or not; "number" tells whether its text reads as a number, and
    // "origin" is null for an input that was not given.
    inputs.push_back({
        {"field", number},
        {"symbol", field.symbol},
        {"text", field.text},
        {"number", TextToReal(field.text).valid},
        {"value", field.value},
        {"needed", IsFieldNeeded(field, run.data.contact)},
        {"lower", field.lower},
        {"upper", field.upper},
        {"unit", Parameter(number).quantity.unit},
        {"origin", origin.IsGiven() ? Json(origin.Describe()) : Json(nullptr)},
    });
  }
  return inputs;
}

Json ScreenJson(const Calculation& run) {
  // These figures are the texts of the screens, so they go out as JSON strings; the report itself
  // holds the same results as numbers.
  const ScreenFigures figures = FiguresOf(run.data, run.results, run.passStartTemperatures);
  Json table = Json::array();
  for (std::size_t i = 0; i < figures.tableX.size(); ++i) {
    table.push_back({{"x", figures.tableX[i]}, {"T", figures.tableT[i]}});
  }
  Json screen = {
      {"passTemperatures", figures.passTemperatures},
      {"table", table},
      {"maxTemperature", figures.chartMaxTemperature},
      {"endTemperature", figures.chartEndTemperature},
      {"length", figures.chartLength},
  };
  if (run.data.contact == ContactMode::TAK) {
    screen["chartContactTemperature"] = figures.chartContactTemperature;
    screen["contactTemperature"] = figures.contactTemperature;
    screen["contactResistance"] = figures.contactResistance;
  } else {
    screen["centreTemperature"] = figures.centreTemperature;
  }
  return screen;
}

// The document comes in by value and is returned with the results added, so RunJson can move it in
// and out without a copy.
Json ResultsJson(const Calculation& run, Json report) {
  const double h3 = run.data.Value(field::h3);
  const ResultSet& results = run.results;
  Json x = Json::array(), t = Json::array();
  for (int j = 1; j <= kProfilePoints; ++j) {
    x.push_back(WrittenDistance(h3, j));
    t.push_back(results.temperatureProfile.At(j));
  }
  const bool contact = run.data.contact == ContactMode::TAK;
  report["profile"] = {{"x", x}, {"T", t}};
  report["hottestTemperature"] = HottestTemperature(results, run.data.contact);
  report["maxTemperature"] = results.maxTemperature;
  // The key is absent when there are no warnings, whereas the contact figures below stay present
  // as null when there is no contact.
  if (!run.warnings.empty()) report["warnings"] = run.warnings;
  report["centreTemperature"] = results.centreTemperature;
  report["contactResistanceMilliohms"] =
      contact ? Json(results.contactResistance * 1000) : Json(nullptr);
  report["contactTemperature"] = contact ? Json(results.contactTemperature) : Json(nullptr);
  report["screen"] = ScreenJson(run);
  return report;
}

}  // namespace

Json RunJson(const CalcInput& input, const Calculation& run) {
  std::vector<std::string> messages;
  for (const InputProblem& problem : run.problems) messages.push_back(problem.message);
  if (!run.failure.empty()) messages.push_back(run.failure);

  // focusField counts only while the check has not passed; once the inputs are complete and in
  // range it is written as null.
  const bool checked = run.check.complete && run.check.inRange;
  Json report = JsonDocumentHead(StatusName(run.status), ExitStatusOf(run.status), messages,
                                 run.data.contact);
  report["inputs"] = InputsJson(input, run);
  report["check"] = {{"complete", run.check.complete},
                     {"inRange", run.check.inRange},
                     {"focusField", checked ? Json(nullptr) : Json(run.check.focusField)}};
  if (run.configuration) {
    report["configuration"] = {{"lengthClass", run.configuration->LengthClass},
                               {"picture", run.configuration->picture},
                               {"contact", ContactName(run.configuration->contact)}};
  } else {
    report["configuration"] = nullptr;
  }
  if (run.status == CalcStatus::InputError) return report;
  report["passes"] = run.passes;
  report["passStartTemperatures"] = run.passStartTemperatures;
  // A run that stopped midway still shows its passes and their start temperatures, but none of its
  // results.
  if (run.status != CalcStatus::Computed) return report;
  return ResultsJson(run, std::move(report));
}

}  // namespace kalidrox
