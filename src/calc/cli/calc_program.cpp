/*
 * Carries one run from parsed options to an exit status: it gathers the entries, picks the kind of
 * run, and sends results to `out` and messages to `err`. Problems from the data file, the --set
 * texts and the chosen study's own request go into one ProblemList, and computing starts only once
 * that list is empty; otherwise ReportRefusal ends the run. A chart is drawn after the results
 * have been written, so its failure changes the exit status but not the results. A lost `out` is
 * told by FinalExitStatus, which has to be called last.
 */
#include "calc/cli/calc_program.h"

#include <algorithm>
#include <memory>

#include "calc/chart/calc_charts.h"
#include "calc/chart/chart_file.h"
#include "calc/cli/study_output.h"
#include "calc/read/data_file.h"
#include "calc/read/data_source.h"
#include "calc/read/message_text.h"
#include "calc/report/json_text.h"
#include "calc/report/reports.h"
#include "calc/report/sweep_reports.h"
#include "calc/run/calculation.h"
#include "calc/run/sweep_run.h"
#include "calc/run/usable_cores.h"

namespace kalidrox {
namespace {

// The exit status of an output that could not be written.
constexpr int kWriteFailed = 2;

// Whether the chart file was written; says why it was not.
bool ChartWritten(const std::string& path, const std::optional<std::string>& problem,
                  OutputChannel& err) {
  if (!problem) return true;
  err.Write("kalidrox-calc: --chart " + QuoteForMessage(path) + ": " + *problem + "\n");
  return false;
}

// Needs `options.chart` to hold a path, since it is dereferenced here; every caller tests that
// first.
ChartSettings ChartSettingsOf(const CalcOptions& options) {
  return {*options.chart, options.chartSize, options.gnuplot, options.searchPath,
          options.warnAbove};
}

// The entries of the data file and of --set; the problems of reading them.
// `unreadable` tells that the file itself could not be read.
void ReadEntries(const CalcOptions& options, std::FILE* in, CalcInput& input, ProblemList& problems,
                 bool& unreadable) {
  DataSource source = ReadDataSource(options.dataFile, in);
  unreadable = source.problem.has_value();
  // With no file content the --set texts are not applied either, so the file is the one problem
  // added here and `input` stays without entries.
  if (unreadable) {
    problems.Add(std::move(*source.problem));
    return;
  }
  const std::string fileName =
      options.dataFile == "-" ? "(standard input)" : FileNameForMessage(options.dataFile);
  // The file's lines go in before the --set texts, which are then applied in command-line order;
  // that order is what lets an override count over the file and a later override over an earlier
  // one.
  ReadDataFileLines(source.content, fileName, input, problems);
  for (const std::string& assignment : options.sets) {
    const EntryOrigin origin{{}, 0, "--set " + QuoteForMessage(assignment)};
    std::string_view symbol, text;
    // A text without an equals sign adds a problem and the loop goes on, so one pass finds the
    // mistakes in all the --set texts.
    if (!SplitAssignment(assignment, symbol, text)) {
      problems.Add(InputProblem::Kind::NoEqualsSign, 0, [&] {
        return origin.Describe() + ": expected SYMBOL=TEXT, for example I=2500";
      });
    } else {
      ApplyEntry(input, symbol, text, origin, true, problems);
    }
  }
}

// Takes `run` by value because it rewrites it: status, configuration and problems are replaced, so
// that even a calculation that was prepared without trouble, but had a bad --set beside it, is
// reported as refused. The messages and the JSON both draw on the same `run.problems`.
int ReportRefusal(const CalcInput& input, Calculation run, const ProblemList& problems,
                  const CalcOptions& options, OutputChannel& out, OutputChannel& err) {
  run.status = CalcStatus::InputError;
  run.configuration.reset();
  run.problems = problems.Shown();
  std::string messages;
  for (const InputProblem& problem : run.problems) {
    messages += "kalidrox-calc: " + problem.message + "\n";
  }
  err.Write(messages + "kalidrox-calc: nothing computed\n");
  // Only JSON gets a document on a refusal; for CSV and the report `out` stays empty.
  if (options.format == OutputFormat::Json) out.Write(JsonText(RunJson(input, run)) + "\n");
  return ExitStatusOf(run.status);
}

// Prepares the input even when reading it already gave problems, so that both kinds are told in
// one go. A solve that fails is not a refusal: its reason goes to `err`, JSON still gets its
// document, and the other two formats write nothing.
int RunSingle(const CalcInput& input, ProblemList& problems, bool unreadable,
              const CalcOptions& options, OutputChannel& out, OutputChannel& err) {
  Calculation run = PrepareCalculation(input);
  if (!problems.Empty() || !run.configuration) {
    // After an unreadable file the preparation saw an input without entries, so its complaints
    // would only bury the real cause.
    if (!unreadable) {
      for (InputProblem& problem : run.problems) problems.Add(std::move(problem));
    }
    return ReportRefusal(input, std::move(run), problems, options, out, err);
  }
  SolveCalculation(run, true);
  if (run.status != CalcStatus::Computed) err.Write("kalidrox-calc: " + run.failure + "\n");
  for (std::string_view warning : run.warnings) {
    err.Write("kalidrox-calc: warning: " + std::string(warning) + "\n");
  }
  switch (options.format) {
    case OutputFormat::Json:
      out.Write(JsonText(RunJson(input, run)) + "\n");
      break;
    case OutputFormat::Csv:
      if (run.status == CalcStatus::Computed) out.Write(ProfileCsv(run));
      break;
    case OutputFormat::Report:
      if (run.status == CalcStatus::Computed) out.Write(ReportText(run));
      break;
  }
  if (!options.chart) return ExitStatusOf(run.status);
  if (run.status != CalcStatus::Computed) {
    err.Write("kalidrox-calc: --chart " + QuoteForMessage(*options.chart) +
              ": not written, there is no profile to draw\n");
    return ExitStatusOf(run.status);
  }
  const ProfileChart chart = ProfileChartOf(run, options.warnAbove);
  const std::optional<std::string> problem =
      WriteChart(ChartSettingsOf(options),
                 [&](const ChartStyle& style) { return ProfileChartScript(chart, style); });
  // A chart that fails gives 2 even though the results are already written.
  return ChartWritten(*options.chart, problem, err) ? ExitStatusOf(run.status) : kWriteFailed;
}

// Report leaves the switch and takes the table writer after it, so the function returns a writer
// whatever the format.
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

// Shared end of the studies. The results of the two writes are not looked at here, because `out`
// remembers a failure and FinalExitStatus asks for it.
int WriteStudy(const StudyOutput& output, OutputChannel& out, OutputChannel& err) {
  std::string messages;
  for (const std::string& message : output.messages) messages += "kalidrox-calc: " + message + "\n";
  err.Write(messages);
  out.Write(output.out);
  return output.exitStatus;
}

// The problems of the input alone refuse it, before anything is computed.
int RefuseInput(const CalcInput& input, const ProblemList& problems, const CalcOptions& options,
                OutputChannel& out, OutputChannel& err) {
  // The prepared calculation only gives ReportRefusal something to describe: its own problems are
  // overwritten by `problems`, so a caller that wants them told must have added them to the list
  // before.
  return ReportRefusal(input, PrepareCalculation(input), problems, options, out, err);
}

// The request is read even if the entries had problems, so a bad --solve or --limit is told
// together with them.
int RunSolveProgram(const CalcInput& input, ProblemList& problems, const CalcOptions& options,
                    OutputChannel& out, OutputChannel& err) {
  SolveRequestReading solve = ReadSolveRequest(*options.solve, options.limit, input.data.contact);
  if (solve.problem) problems.Add(std::move(*solve.problem));
  // `*solve.request` may be dereferenced only when reading it gave no problem, which an empty list
  // ensures.
  if (problems.Empty()) problems.AddAll(SolveInputProblems(input, *solve.request));
  if (!problems.Empty()) return RefuseInput(input, problems, options, out, err);
  return WriteStudy(SolveOutput(RunSolve(input, *solve.request), options.format), out, err);
}

int RunSensitivityProgram(const CalcInput& input, ProblemList& problems, const CalcOptions& options,
                          OutputChannel& out, OutputChannel& err) {
  if (problems.Empty()) problems.AddAll(PrepareCalculation(input).problems);
  if (!problems.Empty()) return RefuseInput(input, problems, options, out, err);
  return WriteStudy(SensitivityOutput(RunSensitivity(input), options.format), out, err);
}

// Unlike a solve, the tolerance request is read only after the input has passed, because it is
// read against the prepared data. A mistake in --tolerance is therefore told only once the entries
// are in order.
int RunToleranceProgram(const CalcInput& input, ProblemList& problems, const CalcOptions& options,
                        OutputChannel& out, OutputChannel& err) {
  const Calculation prepared = PrepareCalculation(input);
  if (problems.Empty()) problems.AddAll(prepared.problems);
  if (!problems.Empty()) return RefuseInput(input, problems, options, out, err);
  ToleranceRequestReading request =
      ReadToleranceRequest(options.tolerances, options.samples, options.limit, prepared.data);
  if (request.problem) {
    problems.Add(std::move(*request.problem));
    return RefuseInput(input, problems, options, out, err);
  }
  // The command line accepts 1 to 1024 for --jobs, which leaves 0 to mean that none was given.
  const unsigned threads = options.jobs == 0 ? UsableCores() : options.jobs;
  return WriteStudy(ToleranceOutput(RunTolerance(input, *request.request, threads), options.format),
                    out, err);
}

int RunPhysicsCheckProgram(const CalcInput& input, ProblemList& problems,
                           const CalcOptions& options, OutputChannel& out, OutputChannel& err) {
  if (problems.Empty()) problems.AddAll(PrepareCalculation(input).problems);
  if (!problems.Empty()) return RefuseInput(input, problems, options, out, err);
  return WriteStudy(PhysicsCheckOutput(RunPhysicsCheck(input), options.format), out, err);
}

// Writes the head, then each chunk as it arrives, then the tail, which takes the final exit status
// and so has to wait for the last chunk. The chart's points are gathered on the way, since the
// rows are not kept.
int RunSweepProgram(const CalcInput& input, const SweepPlan& plan, const CalcOptions& options,
                    OutputChannel& out, OutputChannel& err) {
  const std::unique_ptr<SweepWriter> writer =
      MakeSweepWriter(options.format, plan, input.data.contact);
  std::optional<SweepChart> chart;
  if (options.chart) chart = SweepChartOf(PrepareCalculation(input).data, plan, options.warnAbove);
  // Nothing has been computed yet, so a lost output ends the sweep before it costs anything.
  if (!out.Write(writer->Head())) return kWriteFailed;
  int exitStatus = 0;
  // The rows come written by the threads that computed them; once the
  // output is lost there is no point in computing more.
  RunSweep(input, plan, options.jobs == 0 ? UsableCores() : options.jobs, writer.get(),
           [&](const SweepChunk& chunk) {
             // The highest status of the chunks wins: 0, 3 and 1 leave 3. The callback changes
             // this and `chart` without a lock, and the chart breaks its lines by the order of the
             // rows, so it relies on being called for one chunk at a time, in the sweep's order.
             exitStatus = std::max(exitStatus, chunk.exitStatus);
             if (chart) {
               for (const SweepRow& row : chunk.rows) AddSweepRow(*chart, row);
             }
             return out.Write(chunk.text);
           });
  // A sweep cut short by a lost output has no whole chart to draw.
  if (!out.Write(writer->Tail(exitStatus)) || !options.chart) return exitStatus;
  // Reached only with a chart asked for, so `chart` holds a value when the script is made.
  const std::optional<std::string> problem =
      WriteChart(ChartSettingsOf(options),
                 [&](const ChartStyle& style) { return SweepChartScript(*chart, style); });
  return ChartWritten(*options.chart, problem, err) ? exitStatus : kWriteFailed;
}

}  // namespace

int RunCalcProgram(const CalcOptions& options, std::FILE* in, OutputChannel& out,
                   OutputChannel& err) {
  // A chart that cannot be written, or a gnuplot that is not there, is
  // refused before anything is read or computed.
  if (options.chart) {
    if (const std::optional<std::string> refusal = ChartRefusal(ChartSettingsOf(options))) {
      err.Write("kalidrox-calc: " + *refusal + "\n");
      return ExitStatusOf(CalcStatus::InputError);
    }
  }
  CalcInput input;
  ProblemList problems;
  bool unreadable = false;
  ReadEntries(options, in, input, problems, unreadable);
  // Set before any kind of run starts, because they all take `input` as const and read the level
  // from it.
  input.warnAbove = options.warnAbove;
  // ReadCommandLine makes these kinds of run exclude each other, so the order of the tests decides
  // nothing for options that come from there. RunSingle alone needs `unreadable`: the others add
  // the problems of preparing only to an empty list.
  if (options.solve) return RunSolveProgram(input, problems, options, out, err);
  if (options.sensitivity) return RunSensitivityProgram(input, problems, options, out, err);
  if (!options.tolerances.empty()) return RunToleranceProgram(input, problems, options, out, err);
  if (options.physicsCheck) return RunPhysicsCheckProgram(input, problems, options, out, err);
  if (!options.sweep) return RunSingle(input, problems, unreadable, options, out, err);

  SweepPlanReading sweep = ReadSweepPlan(*options.sweep, options.sweepLogarithmic);
  if (sweep.problem) problems.Add(std::move(*sweep.problem));
  if (problems.Empty()) problems.AddAll(FixedInputProblems(input, *sweep.plan));
  if (!problems.Empty()) return RefuseInput(input, problems, options, out, err);
  // Tested before the writer's head goes out, so a refused chart leaves `out` empty. A sweep of
  // exactly kMostChartedValues values is still drawn.
  if (options.chart && sweep.plan->count > kMostChartedValues) {
    err.Write("kalidrox-calc: --chart: a sweep of more than " + std::to_string(kMostChartedValues) +
              " values is not drawn; nothing computed\n");
    return ExitStatusOf(CalcStatus::InputError);
  }
  return RunSweepProgram(input, *sweep.plan, options, out, err);
}

// A failure of `out` overrides whatever status the run had, even one that was already an error;
// the state of `err` is not considered.
int FinalExitStatus(int status, const OutputChannel& out, OutputChannel& err) {
  if (!out.Failed()) return status;
  err.Write("kalidrox-calc: " + out.FailureMessage() + "\n");
  return kWriteFailed;
}

}  // namespace kalidrox
