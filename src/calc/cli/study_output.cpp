/*
 * Turns the finished result of a study into what the program writes: a text in the chosen format,
 * the messages and the exit status. Nothing is computed or printed here. Messages and status are
 * set before the format is looked at, so they are the same for all three formats, and a run
 * without a result can leave the text empty and still report why.
 */
#include "calc/cli/study_output.h"

#include "calc/report/json_text.h"
#include "calc/report/physics_check_reports.h"
#include "calc/report/sensitivity_reports.h"
#include "calc/report/solve_reports.h"
#include "calc/report/tolerance_reports.h"

namespace kalidrox {

StudyOutput SolveOutput(const SolveRun& run, OutputFormat format) {
  // The braces follow the order of the members in StudyOutput: an empty text, the messages, the
  // status.
  StudyOutput output{{}, SolveMessages(run), ExitStatusOf(run)};
  // No check for a computed run here, unlike in the other three functions: SolveCsv and
  // SolveReportText are called whatever the outcome. There is no default either, so a new format
  // would leave the text empty until it gets its own case.
  switch (format) {
    case OutputFormat::Json:
      output.out = JsonText(SolveJson(run)) + "\n";
      break;
    case OutputFormat::Csv:
      output.out = SolveCsv(run);
      break;
    case OutputFormat::Report:
      output.out = SolveReportText(run);
      break;
  }
  return output;
}

StudyOutput SensitivityOutput(const SensitivityRun& run, OutputFormat format) {
  StudyOutput output{{}, run.messages, ExitStatusOf(run.status)};
  // Looks at the base run alone, while the exit status comes from run.status. That is how a table
  // can be written together with a status that tells of a failed run.
  const bool computed = run.base.status == CalcStatus::Computed;
  switch (format) {
    case OutputFormat::Json:
      output.out = JsonText(SensitivityJson(run)) + "\n";
      break;
    case OutputFormat::Csv:
      if (computed) output.out = SensitivityCsv(run);
      break;
    case OutputFormat::Report:
      if (computed) output.out = SensitivityReportText(run);
      break;
  }
  return output;
}

StudyOutput ToleranceOutput(const ToleranceRun& run, OutputFormat format) {
  StudyOutput output{{}, run.messages, ExitStatusOf(run.status)};
  // As for the sensitivity, the nominal run decides about the text and run.status about the exit
  // status.
  const bool computed = run.nominal.status == CalcStatus::Computed;
  switch (format) {
    case OutputFormat::Json:
      output.out = JsonText(ToleranceJson(run)) + "\n";
      break;
    case OutputFormat::Csv:
      if (computed) output.out = ToleranceCsv(run);
      break;
    case OutputFormat::Report:
      if (computed) output.out = ToleranceReportText(run);
      break;
  }
  return output;
}

StudyOutput PhysicsCheckOutput(const PhysicsCheck& check, OutputFormat format) {
  StudyOutput output{{}, check.messages, ExitStatusOf(check.status)};
  const bool computed = check.status == CalcStatus::Computed;
  switch (format) {
    case OutputFormat::Json:
      output.out = JsonText(PhysicsCheckJson(check)) + "\n";
      break;
    case OutputFormat::Csv:
      if (computed) output.out = PhysicsCheckCsv(check);
      break;
    case OutputFormat::Report:
      if (computed) output.out = PhysicsCheckReportText(check);
      break;
  }
  return output;
}

}  // namespace kalidrox
