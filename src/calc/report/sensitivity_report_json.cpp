/*
 * Builds the JSON document of a sensitivity run: the head, the results of the base run if that was
 * computed, then one object per input. An input without an elasticity still gets its object, with
 * a status that tells why. The difference names defined here serve the CSV output too.
 */
#include "calc/report/json_document.h"
#include "calc/report/sensitivity_reports.h"

namespace kalidrox {
namespace {

using Json = nlohmann::ordered_json;

const char* InputStatus(const InputSensitivity& input) {
  // A missing elasticity has two causes: no difference could be chosen (None), or one was chosen
  // and its computation failed.
  if (input.elasticity) return "computed";
  return input.difference == DifferenceKind::None ? "no room" : "failed";
}

Json InputJson(const InputSensitivity& input, const DataSet& data) {
  const ParameterField& field = data.Field(input.field);
  Json json = {
      {"symbol", field.symbol},       {"field", input.field},
      {"text", field.text},           {"value", input.value},
      {"status", InputStatus(input)}, {"difference", DifferenceName(input.difference)},
      {"step", input.step},
  };
  if (input.elasticity) {
    json["maxTemperatureElasticity"] = input.elasticity->maxTemperature;
    if (data.contact == ContactMode::TAK) {
      json["contactTemperatureElasticity"] = input.elasticity->contactTemperature;
    }
  }
  // The test is for presence, so a failed value of 0 is written as well.
  if (input.failedValue) json["failedValue"] = *input.failedValue;
  return json;
}

}  // namespace

const char* DifferenceName(DifferenceKind difference) {
  switch (difference) {
    case DifferenceKind::Central:
      return "central";
    case DifferenceKind::Backward:
      return "backward";
    case DifferenceKind::Forward:
      return "forward";
    // None leaves the switch and meets the final return, which also names a value outside the
    // enumerators.
    case DifferenceKind::None:
      break;
  }
  return "none";
}

nlohmann::ordered_json SensitivityJson(const SensitivityRun& run) {
  const DataSet& data = run.base.data;
  const bool contact = data.contact == ContactMode::TAK;
  Json json = JsonDocumentHead(StatusName(run.status), ExitStatusOf(run.status), run.messages,
                               data.contact);
  // This is the constant step of the method; the step of each input's own difference stands in its
  // object.
  json["step"] = kSensitivityStep;
  json["computations"] = run.computations;
  if (run.base.status == CalcStatus::Computed) {
    const ResultSet& results = run.base.results;
    json["passes"] = run.base.passes;
    json["hottestTemperature"] = HottestTemperature(results, data.contact);
    json["maxTemperature"] = results.maxTemperature;
    json["centreTemperature"] = results.centreTemperature;
    if (contact) {
      json["contactTemperature"] = results.contactTemperature;
      json["contactResistanceMilliohms"] = results.contactResistance * 1000;
    }
  }
  Json inputs = Json::array();
  for (const InputSensitivity& input : run.inputs) inputs.push_back(InputJson(input, data));
  json["inputs"] = inputs;
  return json;
}

}  // namespace kalidrox
