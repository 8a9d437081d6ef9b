/*
 * Takes one calculation from the entries to its results and gives its states their names, exit
 * codes and failure texts. Calculate runs PrepareCalculation first and goes on to SolveCalculation
 * only when a configuration was set, which happens only after the check passed. All of it is kept
 * in one Calculation, whose status starts as InputError and changes once the solver has returned.
 */
#include "calc/run/calculation.h"

#include <algorithm>

#include "calc/read/input_diagnosis.h"
#include "calc/run/plausibility.h"

namespace kalidrox {
namespace {

// Keeps the centre temperature of each call and ignores the other events. It holds a reference, so
// the vector must outlive it.
class PassRecorder final : public ComputationObserver {
 public:
  explicit PassRecorder(std::vector<double>& temperatures) : temperatures_(temperatures) {}
  void ShowCentreTemperature(double centreTemperature) override {
    temperatures_.push_back(centreTemperature);
  }
  void PollKeyboard() override {}
  void ShowProfileValue(double) override {}
  void SignalEnd() override {}

 private:
  std::vector<double>& temperatures_;
};

std::string Passes(long long passes) {
  return std::to_string(passes) + (passes == 1 ? " pass" : " passes");
}

}  // namespace

// Meant for runs that failed: any outcome other than NonFinite gets the text about the pass cap, a
// converged one too.
std::string SolverFailureText(SolverOutcome outcome, long long passes) {
  const std::string after = " after " + Passes(passes);
  if (outcome == SolverOutcome::NonFinite) {
    return "the computation overflowed" + after +
           ": a value left the range of the real type, so there are no results (typical of "
           "a long, thin path with a large current)";
  }
  return "the iteration did not settle within " + Passes(passes) +
         " (the centre temperature keeps changing)";
}

CalcStatus StatusOf(SolverOutcome outcome) {
  switch (outcome) {
    case SolverOutcome::Converged:
      return CalcStatus::Computed;
    case SolverOutcome::NonFinite:
      return CalcStatus::NonFinite;
    case SolverOutcome::PassCapReached:
      return CalcStatus::PassCap;
  }
  // Reached only by a value outside the enumerators; it counts as a failure, never as computed.
  return CalcStatus::NonFinite;
}

SolverOutcome OutcomeOf(CalcStatus status) {
  switch (status) {
    case CalcStatus::Computed:
    case CalcStatus::InputError:
      break;
    case CalcStatus::NonFinite:
      return SolverOutcome::NonFinite;
    case CalcStatus::PassCap:
      return SolverOutcome::PassCapReached;
  }
  return SolverOutcome::Converged;
}

int ExitStatusOf(CalcStatus status) {
  switch (status) {
    case CalcStatus::Computed:
      return 0;
    case CalcStatus::InputError:
      return 2;
    case CalcStatus::NonFinite:
    case CalcStatus::PassCap:
      return 3;
  }
  return 3;
}

const char* StatusName(CalcStatus status) {
  switch (status) {
    case CalcStatus::Computed:
      return "computed";
    case CalcStatus::InputError:
      return "input error";
    case CalcStatus::NonFinite:
      return "overflow";
    case CalcStatus::PassCap:
      return "pass cap";
  }
  return "overflow";
}

Calculation PrepareCalculation(const CalcInput& input) {
  Calculation run(input.data);
  // Conversion comes before the check, which works on converted values. The problems further down
  // are looked for in the untouched input, not in the converted copy.
  ConvertEntries(run.data);
  run.check = CheckConvertedDataSet(run.data);
  if (run.check.complete && run.check.inRange) {
    run.configuration = ClassifyConfiguration(run.data);
  } else {
    run.problems = FindInputProblems(input);
  }
  return run;
}

// With a profile maximum of 380 and a contact at 395 the result is 395; for NIE it is 380, and the
// contact's figure is not read.
double HottestTemperature(const ResultSet& results, ContactMode contact) {
  if (contact == ContactMode::NIE) return results.maxTemperature;
  return std::max(results.maxTemperature, results.contactTemperature);
}

void SolveCalculation(Calculation& run, bool recordPasses, long long passCap, double warnAbove) {
  // Unwatched, the solver makes no observer call per pass and point.
  PassRecorder recorder(run.passStartTemperatures);
  const SolverReport report = recordPasses
                                  ? SolveThermalModel(run.data, run.results, recorder, passCap)
                                  : SolveThermalModel(run.data, run.results, passCap);
  // Set before the failure text is made, because that text quotes the number of passes.
  run.passes = report.passes;
  run.status = StatusOf(report.outcome);
  if (run.status != CalcStatus::Computed) {
    run.failure = SolverFailureText(report.outcome, run.passes);
  } else {
    // Warnings are made only for a computed run, since the results are not valid otherwise.
    run.warnings =
        PlausibilityWarnings(HottestTemperature(run.results, run.data.contact), warnAbove);
  }
}

Calculation Calculate(const CalcInput& input, bool recordPasses) {
  Calculation run = PrepareCalculation(input);
  // A refused input skips the solver and returns with status InputError and its problems filled
  // in.
  if (run.configuration) SolveCalculation(run, recordPasses, kPassCap, input.warnAbove);
  return run;
}

}  // namespace kalidrox
