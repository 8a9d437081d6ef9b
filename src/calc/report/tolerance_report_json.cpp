/*
 * Turns a tolerance run into one ordered JSON object, so the members come out in the order they
 * are added here. The common document head comes first, then the request, the spreads, the share
 * above the limit, the failures and the variance shares. Spreads and limit appear only when the
 * run has them, while the lists are present even when empty.
 */
#include "calc/report/json_document.h"
#include "calc/report/tolerance_reports.h"

namespace kalidrox {
namespace {

using Json = nlohmann::ordered_json;

// Braces around pairs that each start with a string make an object in nlohmann::json, not an array
// of arrays.
Json EstimateJson(const Estimate& estimate) {
  return {{"value", estimate.value}, {"error", estimate.error}};
}

Json SpreadJson(const Spread& spread) {
  Json percentiles = Json::array();
  // The percentiles carry no percent of their own: place i in the spread belongs to place i in
  // kSpreadPercents, and both must keep the same order.
  for (std::size_t i = 0; i < kSpreadPercents.size(); ++i) {
    Json percentile = EstimateJson(spread.percentiles[i]);
    percentile["percent"] = kSpreadPercents[i];
    percentiles.push_back(percentile);
  }
  return {{"mean", EstimateJson(spread.mean)},
          {"standardDeviation", EstimateJson(spread.standardDeviation)},
          {"percentiles", percentiles}};
}

}  // namespace

const char* ToleranceShapeName(ToleranceShape shape) {
  return shape == ToleranceShape::Normal ? "normal" : "uniform";
}

nlohmann::ordered_json ToleranceJson(const ToleranceRun& run) {
  const DataSet& data = run.nominal.data;
  Json json =
      JsonDocumentHead(StatusName(run.status), ExitStatusOf(run.status), run.messages, run.contact);
  Json inputs = Json::array();
  for (const InputTolerance& input : run.request.inputs) {
    const ParameterField& entry = data.Field(input.field);
    inputs.push_back({{"symbol", entry.symbol},
                      {"field", input.field},
                      {"text", entry.text},
                      {"nominal", input.nominal},
                      {"tolerance", input.halfWidth},
                      {"distribution", ToleranceShapeName(input.shape)}});
  }
  json["tolerances"] = inputs;
  json["samples"] = run.request.samples;
  json["replicates"] = kToleranceReplicates;
  json["computed"] = run.computed;
  // With no computed sample there is nothing to take a spread of, so these members are left out
  // rather than written as zeros.
  if (run.computed > 0) {
    json["hottestTemperature"] = SpreadJson(run.hottest);
    json["maxTemperature"] = SpreadJson(run.maximum);
    // The headline spread goes under the name of what it holds, the contact with TAK and otherwise
    // the centre.
    json[run.contact == ContactMode::TAK ? "contactTemperature" : "centreTemperature"] =
        SpreadJson(run.headline);
  }
  // A share above the limit implies that a limit was requested: request.limit is dereferenced
  // without a check of its own.
  if (run.aboveLimit) {
    json["limit"] = {{"quantity", "hottest"},
                     {"value", *run.request.limit},
                     {"shareAbove", run.aboveLimit->value},
                     {"lower", run.aboveLimit->lower},
                     {"upper", run.aboveLimit->upper}};
  }
  Json failures = Json::array();
  for (const ToleranceFailures& failure : run.failures) {
    failures.push_back({{"status", StatusName(failure.status)},
                        {"count", failure.count},
                        {"firstMessage", failure.firstReason}});
  }
  json["failed"] = failures;
  Json shares = Json::array();
  for (const InputVarianceShare& share : run.shares) {
    shares.push_back({{"symbol", data.Field(share.field).symbol}, {"share", share.share}});
  }
  json["varianceShares"] = shares;
  return json;
}

}  // namespace kalidrox
