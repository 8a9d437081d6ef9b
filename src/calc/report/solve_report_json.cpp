/*
 * Builds the JSON document of a solve run: the request with its range, the quantity at both ends
 * of that range, the crossings and the stretches that failed. The two lists are made first and are
 * written even when empty.
 */
#include "calc/report/json_document.h"
#include "calc/report/solve_reports.h"

namespace kalidrox {
namespace {

using Json = nlohmann::ordered_json;

Json EndJson(const LimitProbe& end) {
  // An end without a quantity gets null, so that the key is there in either case.
  return {{"value", end.value}, {"temperature", end.quantity ? Json(*end.quantity) : Json()}};
}

Json CrossingJson(const SweepRow& row, ContactMode contact) {
  Json json = {
      {"text", row.text},
      {"value", row.value},
      {"passes", row.passes},
      {"hottestTemperature", row.hottestTemperature},
      {"maxTemperature", row.maxTemperature},
      {"centreTemperature", row.centreTemperature},
  };
  if (contact == ContactMode::TAK) {
    json["contactTemperature"] = row.contactTemperature;
    // Ohms become milliohms: 0.0004 is written as 0.4.
    json["contactResistanceMilliohms"] = row.contactResistance * 1000;
  }
  return json;
}

}  // namespace

nlohmann::ordered_json SolveJson(const SolveRun& run) {
  Json crossings = Json::array();
  for (const SweepRow& row : run.crossings) crossings.push_back(CrossingJson(row, run.contact));
  Json failed = Json::array();
  for (std::size_t i = 0; i < run.failures.size(); ++i) {
    // failures[i] and search.failed[i] describe the same stretch: status and messages come from
    // the first, the bounds from the second. The two lists must therefore keep the same order,
    // with no fewer entries in search.failed.
    const SweepRow& failure = run.failures[i];
    failed.push_back({{"from", run.search.failed[i].from},
                      {"to", run.search.failed[i].to},
                      {"status", StatusName(failure.status)},
                      {"messages", failure.messages}});
  }
  Json json = JsonDocumentHead(StatusName(run), ExitStatusOf(run), SolveMessages(run), run.contact);
  json["solve"] = {{"symbol", Parameter(run.request.field).symbol},
                   {"field", run.request.field},
                   {"quantity", LimitQuantityName(run.request.quantity)},
                   {"limit", run.request.limit},
                   {"lower", run.range.lower},
                   {"upper", run.range.upper},
                   {"computations", run.search.computations}};
  json["atLower"] = EndJson(run.search.atLower);
  json["atUpper"] = EndJson(run.search.atUpper);
  json["crossings"] = crossings;
  json["failed"] = failed;
  return json;
}

}  // namespace kalidrox
