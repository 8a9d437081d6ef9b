/*
 * Builds the JSON document of a check from the common head, the point positions and one object for
 * each of the two computations. Each object opens with its own status and stops early if that
 * computation gave no result, so a reader has to look at the status before the figures. The
 * differences between the two follow only when the check as a whole is computed.
 */
#include "calc/report/json_document.h"
#include "calc/report/physics_check_position.h"
#include "calc/report/physics_check_reports.h"
#include "calc/run/calculation.h"

namespace kalidrox {
namespace {

using Json = nlohmann::ordered_json;

const char* OutcomeName(FullModelOutcome outcome) {
  switch (outcome) {
    case FullModelOutcome::Solved:
      return "solved";
    case FullModelOutcome::Runaway:
      return "runaway";
    case FullModelOutcome::NotSolved:
      break;
  }
  return "not solved";
}

Json ProfileJson(const TemperatureProfile& profile) {
  Json values = Json::array();
  for (double t : profile.values) values.push_back(t);
  return values;
}

Json ClosedJson(const Calculation& closed) {
  Json json = {{"status", StatusName(closed.status)}};
  // Past this return the result figures are read, so a run that was not computed yields just its
  // status.
  if (closed.status != CalcStatus::Computed) return json;
  const ResultSet& results = closed.results;
  json["passes"] = closed.passes;
  json["maxTemperature"] = results.maxTemperature;
  json["centreTemperature"] = results.centreTemperature;
  if (closed.data.contact == ContactMode::TAK) {
    json["contactTemperature"] = results.contactTemperature;
    json["contactResistance"] = results.contactResistance;
  }
  json["hottestTemperature"] = HottestTemperature(results, closed.data.contact);
  json["profile"] = ProfileJson(results.temperatureProfile);
  return json;
}

Json FullJson(const FullModelSolution& full, ContactMode contact) {
  Json json = {{"status", OutcomeName(full.outcome)}};
  // A runaway puts its hottest value under a key of its own, apart from the hottestTemperature of
  // a solved problem; for NotSolved neither key appears.
  if (full.outcome == FullModelOutcome::Runaway) json["hottestTemperatureFound"] = full.hottest;
  if (full.outcome != FullModelOutcome::Solved) return json;
  json["cells"] = full.cells;
  json["newtonIterations"] = full.newtonIterations;
  json["discretisationError"] = full.discretisationError;
  json["refined"] = full.refined;
  json["maxTemperature"] = full.maxTemperature;
  json["maxPosition"] = full.maxPosition;
  json["centreTemperature"] = full.centreTemperature;
  if (contact == ContactMode::TAK) {
    json["contactTemperature"] = full.contactTemperature;
    json["contactResistance"] = full.contactResistance;
  }
  json["hottestTemperature"] = full.hottest;
  json["profile"] = ProfileJson(full.profile);
  return json;
}

}  // namespace

nlohmann::ordered_json PhysicsCheckJson(const PhysicsCheck& check) {
  const ContactMode contact = check.closed.data.contact;
  Json json = JsonDocumentHead(StatusName(check.status), ExitStatusOf(check.status), check.messages,
                               contact);
  Json positions = Json::array();
  const double h3 = check.closed.data.Value(field::h3);
  // Profile points count from 1, so the first position is 0 and the last is h3; they are written
  // whatever the status.
  for (int j = 1; j <= kProfilePoints; ++j) positions.push_back(ProfilePointPosition(h3, j));
  json["positions"] = positions;
  json["closedForm"] = ClosedJson(check.closed);
  json["fullProblem"] = FullJson(check.full, contact);
  if (check.status == CalcStatus::Computed) {
    json["hottestDifference"] = check.hottestDifference;
    // largestDifferencePoint is a point number counted from 1, given here as its place along the
    // path in metres.
    json["largestDifference"] = {
        {"difference", check.largestDifference},
        {"position", ProfilePointPosition(h3, check.largestDifferencePoint)}};
  }
  return json;
}

}  // namespace kalidrox
