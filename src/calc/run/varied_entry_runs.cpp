/*
 * Runs a calculation with one entry changed, on a single converted data set, so that a computed
 * value needs no copy of the input. Compute puts the new value into the shared data, checks it,
 * solves and puts the old value back; Describe then makes the texts from the status and figures
 * left in the row. The data and the result set are shared by the runs, so one object serves one
 * thread at a time.
 */
#include "calc/run/varied_entry_runs.h"

#include <utility>

#include "calc/read/input_diagnosis.h"
#include "calc/run/plausibility.h"
#include "calc/run/varied_entry.h"
#include "thermal/thermal_solver.h"

namespace kalidrox {

VariedEntryRuns::VariedEntryRuns(const CalcInput& base, std::string option)
    : base_(base), data_(base.data), option_(std::move(option)) {
  ConvertEntries(data_);
}

void VariedEntryRuns::Compute(int field, std::string_view text, SweepRow& row) {
  // The entry's text stays as read: nothing but the messages of a refused
  // value reads it, and those are made from a copy.
  double& value = data_.Field(field).value;
  // Put back after both branches below, so that the next run, perhaps of another field, starts
  // from the base values.
  const double keptValue = value;
  value = TextToReal(text).value;

  row.value = value;
  row.passes = 0;
  // A reused row must not keep the figures of an earlier run when this value is refused or the
  // solver fails.
  row.maxTemperature = row.hottestTemperature = row.centreTemperature = 0;
  row.contactTemperature = row.contactResistance = 0;
  if (!PassesCheck(field)) {
    row.status = CalcStatus::InputError;
  } else {
    const SolverReport report = SolveThermalModel(data_, results_);
    row.status = StatusOf(report.outcome);
    row.passes = report.passes;
    if (row.status == CalcStatus::Computed) TakeResults(results_, data_.contact, row);
  }
  value = keptValue;
}

void VariedEntryRuns::Describe(int field, std::string_view text, SweepRow& row) {
  row.text.assign(text);
  row.messages.clear();
  row.warnings.clear();
  switch (row.status) {
    case CalcStatus::Computed:
      row.warnings = PlausibilityWarnings(row.hottestTemperature, base_.warnAbove);
      break;
    case CalcStatus::InputError:
      ReportInputProblems(field, text, row);
      break;
    case CalcStatus::NonFinite:
    case CalcStatus::PassCap:
      row.messages.push_back(SolverFailureText(OutcomeOf(row.status), row.passes));
      break;
  }
}

void VariedEntryRuns::Run(int field, std::string_view text, SweepRow& row) {
  Compute(field, text, row);
  Describe(field, text, row);
}

SweepRow VariedEntryRuns::Run(int field, std::string_view text) {
  SweepRow row;
  Run(field, text, row);
  return row;
}

// Must run while the changed value is in the data. The range counts only for an entry that the
// contact mode needs; a dimension within its range can still fail on the order, as h1 = 2 does
// against h2 = 1.
bool VariedEntryRuns::PassesCheck(int field) const {
  const DataSet& data = data_;
  const ParameterField& entry = data.Field(field);
  if (IsFieldNeeded(entry, data.contact) && IsOutOfRange(entry, entry.value)) return false;
  return !IsDimension(field) ||
         !AreDimensionsOutOfOrder(data.Value(field::h1), data.Value(field::h2),
                                  data.Value(field::h3));
}

// As WithEntry gives the entry for the messages: from the option, not
// refused. The whole input is copied at the first refused value only, and
// the entry put back after each.
void VariedEntryRuns::ReportInputProblems(int field, std::string_view text, SweepRow& row) {
  // Compute has put its value back by now, so the copy starts from the unchanged converted
  // entries.
  if (!messageInput_) {
    messageInput_ = base_;
    messageInput_->data = data_;
  }
  CalcInput& input = *messageInput_;
  ParameterField& entry = input.data.Field(field);
  const auto index = static_cast<std::size_t>(field - 1);
  std::string keptText = std::exchange(entry.text, std::string(text));
  // The value is taken from the row, so Compute must have filled it for the same field and text.
  const double keptValue = std::exchange(entry.value, row.value);
  EntryOrigin keptOrigin = std::exchange(input.origins[index], EntryOrigin{{}, 0, option_});
  const bool keptRefused = std::exchange(input.refused[index], false);
  for (InputProblem& problem : FindInputProblems(input)) {
    row.messages.push_back(std::move(problem.message));
  }
  entry.text = std::move(keptText);
  entry.value = keptValue;
  input.origins[index] = std::move(keptOrigin);
  input.refused[index] = keptRefused;
}

}  // namespace kalidrox
