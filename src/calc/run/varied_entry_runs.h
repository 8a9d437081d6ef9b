#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/read/calc_input.h"
#include "calc/run/sweep_row.h"
#include "thermal/result_set.h"

namespace kalidrox {

// The computations of a study that changes one entry at a time (a sweep, a
// solve for a limit, a sensitivity table): the entries are read, checked
// and converted once, and each run sets only the entry it changes, reads
// its text by the rule of the entries and computes. No entry other than the
// changed one may have a problem (FixedInputProblems), so the check of a run
// comes down to the changed value's range and, for a dimension, the order
// of the dimensions.
class VariedEntryRuns {
 public:
  // `option` names the source of a changed entry in messages ("--sweep").
  // `base` must outlive the runs: the messages of refused values are made
  // from it.
  VariedEntryRuns(const CalcInput& base, std::string option);

  // The entries as read and converted; a changed entry is back as read
  // after each run.
  const DataSet& Entries() const { return data_; }

  // The run with entry `field` set to `text`: into `row` what
  // RowOfRun(WithEntry(base, field, text, option), field) gives, the long
  // way; textIsShortest is left to the caller.
  void Run(int field, std::string_view text, SweepRow& row);
  SweepRow Run(int field, std::string_view text);

  // Run in two halves, for a question that keeps every run but reports few:
  // first the figures (value, status, passes, temperatures), which cost no
  // allocation; then, for a row to be reported, its texts (the entry text,
  // the messages and the warnings).
  void Compute(int field, std::string_view text, SweepRow& row);
  void Describe(int field, std::string_view text, SweepRow& row);

 private:
  // What CheckDataSet decides for the run, the other entries being sound.
  bool PassesCheck(int field) const;
  void ReportInputProblems(int field, std::string_view text, SweepRow& row);

  const CalcInput& base_;
  DataSet data_;  // only the values change: the check and the solver read no text
  std::optional<CalcInput> messageInput_;  // the whole input, for refused values
  std::string option_;
  ResultSet results_;
};

}  // namespace kalidrox
