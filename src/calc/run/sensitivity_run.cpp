#include "calc/run/sensitivity_run.h"

#include "calc/run/sweep_plan.h"
#include "calc/run/varied_entry.h"
#include "calc/run/varied_entry_runs.h"

namespace kalidrox {

SensitivityRun RunSensitivity(const CalcInput& input) {
  SensitivityRun run;
  run.base = Calculate(input, false);
  run.computations = 1;
  run.status = run.base.status;
  if (run.status != CalcStatus::Computed) {
    run.messages.push_back(run.base.failure);
    return run;
  }

  const DataSet& data = run.base.data;
  std::vector<VariedInput> varied;
  for (int field = 1; field <= kFieldCount; ++field) {
    if (!TakesPart(field, data.contact)) continue;
    const EntryRange range = RangeWithOthersKept(data, field);
    varied.push_back({field, data.Value(field), range.lower, range.upper});
  }
  // Read once; each probe changes only its own entry.
  VariedEntryRuns runs(input, "--sensitivity");
  SweepRow row;  // one for all probes: each needs it only until it returns
  const SensitivityProbeFunction probe = [&](int field, double value) {
    ++run.computations;
    const EntryText text = EntryTextOf(value);
    // The texts of the row only for a failure's message.
    runs.Compute(field, text.View(), row);
    if (row.status != CalcStatus::Computed) {
      runs.Describe(field, text.View(), row);
      if (run.status == CalcStatus::Computed) run.status = row.status;
      run.messages.push_back(std::string(data.Field(field).symbol) + " = " + row.text + ": " +
                             FailureReason(row));
      return SensitivityProbe{row.value, std::nullopt};
    }
    return SensitivityProbe{row.value,
                            SensitivityTemperatures{row.maxTemperature, row.contactTemperature}};
  };
  // Without a contact the contact temperatures stay 0 and so do their slopes.
  const ResultSet& base = run.base.results;
  run.inputs = ComputeSensitivities(varied, {base.maxTemperature, base.contactTemperature}, probe);
  return run;
}

}  // namespace kalidrox
