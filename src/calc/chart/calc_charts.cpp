#include "calc/chart/calc_charts.h"

#include "calc/chart/chart_file.h"
#include "calc/report/configuration_text.h"
#include "calc/read/message_text.h"
#include "format/number_text.h"
#include "thermal/result_set.h"
#include "input/parameter_table.h"

namespace kalidrox {
namespace {

std::string UnitOf(int field) {
  const std::string_view unit = Parameter(field).quantity.unit;
  return unit == "-" ? std::string() : std::string(unit);
}

std::string SymbolOf(int field) {
  return std::string(Parameter(field).symbol);
}

std::string ValueWithUnit(int field, double value) {
  const std::string unit = UnitOf(field);
  return ShortestText(value) + (unit.empty() ? "" : " " + unit);
}

std::string Quantity(int field, double value) {
  return SymbolOf(field) + " = " + ValueWithUnit(field, value);
}

// The current and the two temperatures the run is given, but the swept one.
std::string KeyInputs(const DataSet& data, int sweptField) {
  std::string text;
  for (int field : {field::I, field::Tc, field::Te}) {
    if (field == sweptField) continue;
    text += (text.empty() ? "" : ", ") + Quantity(field, data.Value(field));
  }
  return text;
}

}  // namespace

std::optional<std::string> ChartRefusal(const std::string& path) {
  std::optional<std::string> problem = ChartTargetProblem(path);
  if (!problem) problem = ChartDriverProblem(*ChartFormatOf(path));
  if (!problem) return std::nullopt;
  return "--chart " + QuoteForMessage(path) + ": " + *problem;
}

ProfileChart ProfileChartOf(const Calculation& run) {
  ProfileChart chart;
  chart.h1 = run.data.Value(field::h1);
  chart.h2 = run.data.Value(field::h2);
  chart.h3 = run.data.Value(field::h3);
  for (int j = 1; j <= kProfilePoints; ++j) {
    chart.x.push_back(ProfileDistance(chart.h3, j));
    chart.temperature.push_back(run.results.temperatureProfile.At(j));
  }
  if (run.data.contact == ContactMode::TAK) {
    chart.contactTemperature = run.results.contactTemperature;
  }
  if (run.configuration) {
    chart.caption.push_back("Configuration: " + ConfigurationText(*run.configuration));
  }
  chart.caption.push_back(KeyInputs(run.data, 0));
  return chart;
}

SweepChart SweepChartOf(const DataSet& data, const SweepPlan& plan) {
  SweepChart chart;
  chart.symbol = SymbolOf(plan.field);
  chart.unit = UnitOf(plan.field);
  chart.from = plan.from;
  chart.to = plan.to;
  chart.logarithmic = plan.logarithmic;
  chart.contact = data.contact == ContactMode::TAK;
  chart.caption.push_back("Sweep of " + chart.symbol + " from " + ShortestText(plan.from) + " to " +
                          ValueWithUnit(plan.field, plan.to) + ": " + std::to_string(plan.count) +
                          (plan.count == 1 ? " value" : " values") +
                          (plan.logarithmic ? ", logarithmically spaced" : ", evenly spaced"));
  chart.caption.push_back(std::string(chart.contact ? "With a contact; " : "Without a contact; ") +
                          KeyInputs(data, plan.field));
  return chart;
}

void AddSweepRow(SweepChart& chart, const SweepRow& row) {
  if (row.status == CalcStatus::Computed) {
    chart.AddComputed(row.value, row.maxTemperature, row.contactTemperature);
  } else {
    chart.AddLeftOut(row.text, StatusName(row.status));
  }
}

}  // namespace kalidrox
