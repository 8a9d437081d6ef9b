#include "calc/run/varied_entry_runs.h"

#include <utility>

#include "calc/read/input_diagnosis.h"
#include "calc/run/plausibility.h"
#include "calc/run/varied_entry.h"
#include "thermal/thermal_solver.h"

namespace kalidrox {

VariedEntryRuns::VariedEntryRuns(const CalcInput& base, std::string option)
    : input_(base), option_(std::move(option)) {
  ConvertEntries(input_.data);
}

void VariedEntryRuns::Run(int field, std::string_view text, SweepRow& row) {
  ParameterField& entry = input_.data.Field(field);
  // Short texts: kept and put back without allocating.
  const std::string keptText = entry.text;
  const double keptValue = entry.value;
  entry.text.assign(text);
  entry.value = TextToReal(entry.text).value;

  row.text.assign(text);
  row.value = entry.value;
  row.passes = 0;
  row.maxTemperature = row.hottestTemperature = row.centreTemperature = 0;
  row.contactTemperature = row.contactResistance = 0;
  row.messages.clear();
  row.warnings.clear();
  if (!PassesCheck(field)) {
    ReportInputProblems(field, row);
  } else {
    const SolverReport report = SolveThermalModel(input_.data, results_);
    row.status = StatusOf(report.outcome);
    row.passes = report.passes;
    if (row.status != CalcStatus::Computed) {
      row.messages.push_back(SolverFailureText(report.outcome, report.passes));
    } else {
      TakeResults(results_, input_.data.contact, row);
      row.warnings = PlausibilityWarnings(row.hottestTemperature, input_.warnAbove);
    }
  }
  entry.text = keptText;
  entry.value = keptValue;
}

SweepRow VariedEntryRuns::Run(int field, std::string_view text) {
  SweepRow row;
  Run(field, text, row);
  return row;
}

bool VariedEntryRuns::PassesCheck(int field) const {
  const DataSet& data = input_.data;
  const ParameterField& entry = data.Field(field);
  if (IsFieldNeeded(entry, data.contact) && IsOutOfRange(entry, entry.value)) return false;
  return !IsDimension(field) ||
         !AreDimensionsOutOfOrder(data.Value(field::h1), data.Value(field::h2),
                                  data.Value(field::h3));
}

// As WithEntry gives the entry for the messages: from the option, not
// refused. Rare, so the entry's origin is set only here, and put back.
void VariedEntryRuns::ReportInputProblems(int field, SweepRow& row) {
  row.status = CalcStatus::InputError;
  const auto index = static_cast<std::size_t>(field - 1);
  EntryOrigin keptOrigin = std::exchange(input_.origins[index], EntryOrigin{{}, 0, option_});
  const bool keptRefused = std::exchange(input_.refused[index], false);
  for (InputProblem& problem : FindInputProblems(input_)) {
    row.messages.push_back(std::move(problem.message));
  }
  input_.origins[index] = std::move(keptOrigin);
  input_.refused[index] = keptRefused;
}

}  // namespace kalidrox
