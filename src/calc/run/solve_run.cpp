#include "calc/run/solve_run.h"

#include <algorithm>
#include <vector>

#include "calc/read/message_text.h"
#include "calc/run/sweep_plan.h"
#include "calc/run/varied_entry_runs.h"

namespace kalidrox {
namespace {

const char* const kOption = "--solve";
// Runs a search takes as a rule (a scan and a few refinements): room for
// them from the start.
constexpr std::size_t kExpectedSolveRuns = 48;

// A run of the search: the text the entry was given, and the figures.
struct SolveProbe {
  explicit SolveProbe(const EntryText& given) : text(given) {}
  EntryText text;
  SweepRow row;
};

// The latest run at `value`, as the search knows it by the value the entry
// took: a later run at the same value replaces an earlier one.
const SolveProbe& LastProbeAt(const std::vector<SolveProbe>& probes, double value) {
  const auto it = std::find_if(probes.rbegin(), probes.rend(),
                               [&](const SolveProbe& probe) { return probe.row.value == value; });
  return *it;
}

// The other entries with the solved one at its lower bound, converted.
DataSet OtherEntries(const CalcInput& input, int field) {
  return PrepareCalculation(
             WithEntry(input, field, EntryTextFor(input.data.Field(field).lower), kOption))
      .data;
}

}  // namespace

SolveStatus StatusOf(const SolveRun& run) {
  if (!run.failures.empty()) return SolveStatus::Failed;
  if (!run.crossings.empty()) return SolveStatus::Solved;
  return *run.search.atLower.quantity < run.request.limit ? SolveStatus::NotReached
                                                          : SolveStatus::Exceeded;
}

std::string StatusName(const SolveRun& run) {
  switch (StatusOf(run)) {
    case SolveStatus::Solved:
      return "solved";
    case SolveStatus::NotReached:
      return "not reached";
    case SolveStatus::Exceeded:
      return "exceeded";
    case SolveStatus::Failed:
      break;
  }
  return StatusName(run.failures.front().status);
}

int ExitStatusOf(const SolveRun& run) {
  switch (StatusOf(run)) {
    case SolveStatus::Solved:
      return 0;
    case SolveStatus::NotReached:
    case SolveStatus::Exceeded:
      return 1;
    case SolveStatus::Failed:
      break;
  }
  return ExitStatusOf(run.failures.front().status);
}

double QuantityOf(const SweepRow& row, LimitQuantity quantity) {
  switch (quantity) {
    case LimitQuantity::Hottest:
      return row.hottestTemperature;
    case LimitQuantity::Max:
      return row.maxTemperature;
    case LimitQuantity::Contact:
      return row.contactTemperature;
    case LimitQuantity::Centre:
      return row.centreTemperature;
  }
  return row.maxTemperature;
}

InputProblems SolveInputProblems(const CalcInput& input, const SolveRequest& request) {
  SweepPlan atLower;
  atLower.field = request.field;
  atLower.from = atLower.to = input.data.Field(request.field).lower;
  atLower.count = 1;
  InputProblems problems = FixedInputProblems(input, atLower);
  if (!problems.empty()) return problems;
  const EntryRange range = RangeWithOthersKept(OtherEntries(input, request.field), request.field);
  if (range.lower > range.upper) {
    const std::string symbol(input.data.Field(request.field).symbol);
    problems.push_back({InputProblem::Kind::BadSolve, request.field,
                        "--solve " + symbol + ": no value of " + symbol +
                            " keeps h1 <= h2 <= h3 with the other dimensions as given"});
  }
  return problems;
}

SolveRun RunSolve(const CalcInput& input, const SolveRequest& request) {
  SolveRun run;
  run.request = request;
  run.contact = input.data.contact;
  // Read once; each probe changes only the solved entry.
  VariedEntryRuns runs(input, kOption);
  run.range = RangeWithOthersKept(runs.Entries(), request.field);
  // Every run of the search in the order made, its figures only: the texts
  // are written for the crossings and failures alone.
  std::vector<SolveProbe> probes;
  probes.reserve(kExpectedSolveRuns);
  const LimitProbeFunction probe = [&](double value) {
    SolveProbe& made = probes.emplace_back(EntryTextOf(value));
    runs.Compute(request.field, made.text.View(), made.row);
    LimitProbe result{made.row.value, std::nullopt};
    if (made.row.status == CalcStatus::Computed) {
      result.quantity = QuantityOf(made.row, request.quantity);
    }
    return result;
  };
  run.search = SearchLimit(probe, run.range.lower, run.range.upper, request.limit);
  const auto reported = [&](double value) {
    const SolveProbe& made = LastProbeAt(probes, value);
    SweepRow row = made.row;
    runs.Describe(request.field, made.text.View(), row);
    return row;
  };
  for (const LimitProbe& crossing : run.search.crossings) {
    run.crossings.push_back(reported(crossing.value));
  }
  for (const FailedStretch& stretch : run.search.failed) {
    run.failures.push_back(reported(stretch.from));
  }
  return run;
}

}  // namespace kalidrox
