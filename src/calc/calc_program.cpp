/*
 * Carries one run from its options to an exit status. RunCalcProgram gathers the problems of the
 * entries and hands them on with the input to one of four modes: solve, sensitivity, a single
 * calculation or a sweep. The checks of the mode add their own problems, and computing starts only
 * when there are none; otherwise ReportRefusal prints the list and ends the run. A chart is drawn
 * last, once the results have been written, so a failed chart file changes the exit status but not
 * the results.
 */
#include "calc/calc_program.h"

#include <algorithm>
#include <memory>

#include "calc/calc_charts.h"
#include "calc/calculation.h"
#include "calc/chart/chart_file.h"
#include "calc/data_file.h"
#include "calc/data_source.h"
#include "calc/json_text.h"
#include "calc/message_text.h"
#include "calc/reports.h"
#include "calc/study_output.h"
#include "calc/sweep_reports.h"
#include "calc/sweep_run.h"

namespace kalidrox {
namespace {

// Past this many, a flood of problems (a file that is no data file) is cut
// short with a count.
constexpr std::size_t kShownProblems = 50;

// The exit status of an output that could not be written.
constexpr int kWriteFailed = 2;

void Write(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// Writes the chart file whole; says why it could not be written.
bool WriteChart(const std::string& path, const std::string& chart, std::FILE* err) {
  const std::optional<std::string> problem = WriteFileWhole(path, chart);
  if (!problem) return true;
  Write(err, "kalidrox-calc: --chart " + QuoteForMessage(path) + ": " + *problem + "\n");
  return false;
}

// With 53 problems the first 50 stay and a closing "... and 3 more problems" makes 51 entries; a
// list of exactly 50 is left as it is.
void LimitProblems(InputProblems& problems) {
  if (problems.size() <= kShownProblems) return;
  const std::size_t more = problems.size() - kShownProblems;
  problems.resize(kShownProblems);
  problems.push_back(
      {InputProblem::Kind::MoreProblems, 0, "... and " + std::to_string(more) + " more problems"});
}

// The entries of the data file and of --set; the problems of reading them.
InputProblems ReadEntries(const CalcOptions& options, std::FILE* in, CalcInput& input,
                          bool& unreadable) {
  const DataSource source = ReadDataSource(options.dataFile, in);
  unreadable = source.problem.has_value();
  // Nothing else is tried: the --set entries are left unread too, so this one problem is the whole
  // list.
  if (unreadable) return {*source.problem};
  const std::string fileName =
      options.dataFile == "-" ? "(standard input)" : FileNameForMessage(options.dataFile);
  InputProblems problems = ReadDataFileLines(source.content, fileName, input);
  // The file's entries are in place by now, and the final true allows repeats, so a --set replaces
  // the file's text and a later --set an earlier one: I=2000 in the file, then --set I=2500 and
  // --set I=3000, leaves 3000.
  for (const std::string& assignment : options.sets) {
    const EntryOrigin origin{{}, 0, "--set " + QuoteForMessage(assignment)};
    std::string_view symbol, text;
    if (!SplitAssignment(assignment, symbol, text)) {
      problems.push_back({InputProblem::Kind::NoEqualsSign, 0,
                          origin.Describe() + ": expected SYMBOL=TEXT, for example I=2500"});
    } else if (auto problem = ApplyEntry(input, symbol, text, origin, true)) {
      problems.push_back(std::move(*problem));
    }
  }
  return problems;
}

int ReportRefusal(const CalcInput& input, Calculation run, const CalcOptions& options,
                  std::FILE* out, std::FILE* err) {
  run.status = CalcStatus::InputError;
  // PrepareCalculation may have found a configuration although the entries had problems; a refused
  // run goes on without it.
  run.configuration.reset();
  // Shortened before the loop and before RunJson, so both work from the same list.
  LimitProblems(run.problems);
  for (const InputProblem& problem : run.problems)
    Write(err, "kalidrox-calc: " + problem.message + "\n");
  Write(err, "kalidrox-calc: nothing computed\n");
  if (options.format == OutputFormat::Json) Write(out, JsonText(RunJson(input, run)) + "\n");
  return ExitStatusOf(run.status);
}

int RunSingle(const CalcInput& input, InputProblems problems, bool unreadable,
              const CalcOptions& options, std::FILE* out, std::FILE* err) {
  Calculation run = PrepareCalculation(input);
  // After a failed read the input is still empty, and what PrepareCalculation finds wrong with it
  // would only bury the real cause.
  if (unreadable) run.problems.clear();
  if (!problems.empty() || !run.configuration) {
    // The entries' problems come first, then those of the calculation, so one run shows both.
    problems.insert(problems.end(), run.problems.begin(), run.problems.end());
    run.problems = std::move(problems);
    return ReportRefusal(input, std::move(run), options, out, err);
  }
  SolveCalculation(run, true);
  if (run.status != CalcStatus::Computed) Write(err, "kalidrox-calc: " + run.failure + "\n");
  // JSON is written for a failed run as well, whereas CSV and the report then leave the output
  // empty.
  switch (options.format) {
    case OutputFormat::Json:
      Write(out, JsonText(RunJson(input, run)) + "\n");
      break;
    case OutputFormat::Csv:
      if (run.status == CalcStatus::Computed) Write(out, ProfileCsv(run));
      break;
    case OutputFormat::Report:
      if (run.status == CalcStatus::Computed) Write(out, ReportText(run));
      break;
  }
  if (!options.chart) return ExitStatusOf(run.status);
  if (run.status != CalcStatus::Computed) {
    Write(err, "kalidrox-calc: --chart " + QuoteForMessage(*options.chart) +
                   ": not written, there is no profile to draw\n");
    return ExitStatusOf(run.status);
  }
  // The dereference needs a path with a known chart format; RunCalcProgram has put the path to
  // ChartRefusal before the run gets here.
  const std::string chart = DrawProfileChart(ProfileChartOf(run), *ChartFormatOf(*options.chart));
  return WriteChart(*options.chart, chart, err) ? ExitStatusOf(run.status) : kWriteFailed;
}

std::unique_ptr<SweepWriter> MakeSweepWriter(OutputFormat format, const SweepPlan& plan,
                                             ContactMode contact) {
  switch (format) {
    case OutputFormat::Csv:
      return std::make_unique<SweepCsvWriter>(plan, contact);
    case OutputFormat::Json:
      return std::make_unique<SweepJsonWriter>(plan, contact);
    case OutputFormat::Report:
      break;
  }
  return std::make_unique<SweepTableWriter>(plan, contact);
}

int WriteStudy(const StudyOutput& output, std::FILE* out, std::FILE* err) {
  for (const std::string& message : output.messages) Write(err, "kalidrox-calc: " + message + "\n");
  Write(out, output.out);
  return output.exitStatus;
}

// The problems of the input alone refuse it, before anything is computed.
int RefuseInput(const CalcInput& input, InputProblems problems, const CalcOptions& options,
                std::FILE* out, std::FILE* err) {
  // Prepared only to give ReportRefusal a run to work on; its own problems are replaced by those
  // passed in.
  Calculation run = PrepareCalculation(input);
  run.problems = std::move(problems);
  return ReportRefusal(input, std::move(run), options, out, err);
}

int RunSolveProgram(const CalcInput& input, InputProblems problems, const CalcOptions& options,
                    std::FILE* out, std::FILE* err) {
  const SolveRequestReading solve =
      ReadSolveRequest(*options.solve, options.limit, input.data.contact);
  if (solve.problem) problems.push_back(*solve.problem);
  // SolveInputProblems needs a request that was read, so it is asked only when neither the entries
  // nor the request had a problem.
  if (problems.empty()) problems = SolveInputProblems(input, *solve.request);
  if (!problems.empty()) return RefuseInput(input, std::move(problems), options, out, err);
  return WriteStudy(SolveOutput(RunSolve(input, *solve.request), options.format), out, err);
}

int RunSensitivityProgram(const CalcInput& input, InputProblems problems,
                          const CalcOptions& options, std::FILE* out, std::FILE* err) {
  // Unlike RunSingle, this reports the calculation's problems only when the entries had none.
  if (problems.empty()) problems = PrepareCalculation(input).problems;
  if (!problems.empty()) return RefuseInput(input, std::move(problems), options, out, err);
  return WriteStudy(SensitivityOutput(RunSensitivity(input), options.format), out, err);
}

int RunSweepProgram(const CalcInput& input, const SweepPlan& plan, const CalcOptions& options,
                    std::FILE* out, std::FILE* err) {
  const std::unique_ptr<SweepWriter> writer =
      MakeSweepWriter(options.format, plan, input.data.contact);
  std::optional<SweepChart> chart;
  if (options.chart) chart = SweepChartOf(PrepareCalculation(input).data, plan);
  Write(out, writer->Head());
  int exitStatus = 0;
  RunSweep(input, plan, options.jobs == 0 ? AllCores() : options.jobs, [&](const SweepRow& row) {
    // The highest status of the rows becomes the sweep's: rows ending with 0, 1 and 0 give 1.
    exitStatus = std::max(exitStatus, ExitStatusOf(row.status));
    Write(out, writer->Row(row));
    if (chart) AddSweepRow(*chart, row);
  });
  // Written after the sweep because the tail takes the final status, which is not known until the
  // last row.
  Write(out, writer->Tail(exitStatus));
  if (!chart) return exitStatus;
  const std::string drawn = DrawSweepChart(*chart, *ChartFormatOf(*options.chart));
  return WriteChart(*options.chart, drawn, err) ? exitStatus : kWriteFailed;
}

}  // namespace

int RunCalcProgram(const CalcOptions& options, std::FILE* in, std::FILE* out, std::FILE* err) {
  // A chart that cannot be written is refused before anything is read or
  // computed.
  if (options.chart) {
    if (const std::optional<std::string> refusal = ChartRefusal(*options.chart)) {
      Write(err, "kalidrox-calc: " + *refusal + "\n");
      return ExitStatusOf(CalcStatus::InputError);
    }
  }
  CalcInput input;
  // Only RunSingle is given this flag: the other modes refuse through RefuseInput, which drops
  // what PrepareCalculation finds.
  bool unreadable = false;
  InputProblems problems = ReadEntries(options, in, input, unreadable);
  // The order decides if several modes are set: solve comes before sensitivity, and both before a
  // sweep.
  if (options.solve) return RunSolveProgram(input, std::move(problems), options, out, err);
  if (options.sensitivity) {
    return RunSensitivityProgram(input, std::move(problems), options, out, err);
  }
  if (!options.sweep) return RunSingle(input, std::move(problems), unreadable, options, out, err);

  const SweepPlanReading sweep = ReadSweepPlan(*options.sweep, options.sweepLogarithmic);
  if (sweep.problem) problems.push_back(*sweep.problem);
  // The plan is dereferenced only when it was read without a problem; FixedInputProblems then
  // checks the input against it.
  if (problems.empty()) problems = FixedInputProblems(input, *sweep.plan);
  if (!problems.empty()) return RefuseInput(input, std::move(problems), options, out, err);
  // Checked before RunSweepProgram writes the head, so this refusal leaves the output empty. A
  // count equal to the limit is still drawn.
  if (options.chart && sweep.plan->count > kMostChartedValues) {
    Write(err, "kalidrox-calc: --chart: a sweep of more than " +
                   std::to_string(kMostChartedValues) + " values is not drawn; nothing computed\n");
    return ExitStatusOf(CalcStatus::InputError);
  }
  return RunSweepProgram(input, *sweep.plan, options, out, err);
}

}  // namespace kalidrox
