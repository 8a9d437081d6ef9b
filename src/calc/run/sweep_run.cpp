#include "calc/run/sweep_run.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <thread>

#include "calc/read/input_diagnosis.h"
#include "calc/run/ordered_chunks.h"
#include "calc/run/plausibility.h"
#include "calc/run/sweep_writer.h"
#include "calc/run/varied_entry.h"
#include "thermal/computation_observer.h"
#include "thermal/thermal_solver.h"

namespace kalidrox {
namespace {

// A chunk is large enough that handing it on costs nothing beside its rows,
// and small enough that every thread gets several of a short sweep, whose
// rows may each take long (a row at the pass cap).
constexpr long long kMaxRowsPerChunk = 256;
constexpr long long kChunksPerThread = 8;
// Chunks in hand at a time per thread: computed ones waiting to be written
// and the ones being computed. Enough of them that the others go on while a
// thread that holds the next chunk to be written has to wait for its core.
constexpr std::size_t kSlotsPerThread = 8;

CalcInput RowInput(const CalcInput& base, const SweepPlan& plan, std::string_view text) {
  return WithEntry(base, plan.field, std::string(text), "--sweep");
}

bool IsDimension(int number) {
  return number == field::h1 || number == field::h2 || number == field::h3;
}

// The figures of a computed run, into its row.
void TakeResults(const ResultSet& results, ContactMode contact, SweepRow& row) {
  row.maxTemperature = results.maxTemperature;
  row.hottestTemperature = HottestTemperature(results, contact);
  row.centreTemperature = results.centreTemperature;
  if (contact == ContactMode::TAK) {
    row.contactTemperature = results.contactTemperature;
    row.contactResistance = results.contactResistance;
  }
}

// One thread's copy of the entries, read and converted once, in which each
// row changes only the swept entry. Since no other entry has a problem
// (FixedInputProblems), the check of a row comes down to the swept value's
// range and, for a dimension, the order of the dimensions.
class RowComputer {
 public:
  RowComputer(const CalcInput& base, const SweepPlan& plan)
      : plan_(plan), input_(RowInput(base, plan, SweepText(plan, 0).View())) {
    ConvertEntries(input_.data);
  }

  void Compute(long long index, SweepRow& row) {
    ParameterField& swept = input_.data.Field(plan_.field);
    const double value = SweepValue(plan_, index);
    const EntryText text = EntryTextOf(value);
    swept.text.assign(text.View());
    swept.value = TextToReal(swept.text).value;
    row.text.assign(text.View());
    row.value = swept.value;
    row.textIsShortest =
        text.IsShortest()
            ? std::bit_cast<std::uint64_t>(row.value) == std::bit_cast<std::uint64_t>(value)
            : text.IsShortestOfItsOwnValue() && std::isnormal(row.value);
    row.passes = 0;
    row.maxTemperature = row.hottestTemperature = row.centreTemperature = 0;
    row.contactTemperature = row.contactResistance = 0;
    row.messages.clear();
    row.warnings.clear();
    if (!PassesCheck()) {
      row.status = CalcStatus::InputError;
      for (InputProblem& problem : FindInputProblems(input_)) {
        row.messages.push_back(std::move(problem.message));
      }
      return;
    }
    const SolverReport report = SolveThermalModel(input_.data, results_, silent_);
    row.status = StatusOf(report.outcome);
    row.passes = report.passes;
    if (row.status != CalcStatus::Computed) {
      row.messages.push_back(SolverFailureText(report.outcome, report.passes));
      return;
    }
    TakeResults(results_, input_.data.contact, row);
    row.warnings = PlausibilityWarnings(row.hottestTemperature, input_.warnAbove);
  }

 private:
  // What CheckDataSet decides for the row, the other entries being sound.
  bool PassesCheck() const {
    const DataSet& data = input_.data;
    const ParameterField& swept = data.Field(plan_.field);
    if (IsFieldNeeded(swept, data.contact) && IsOutOfRange(swept, swept.value)) return false;
    return !IsDimension(plan_.field) ||
           !AreDimensionsOutOfOrder(data.Value(field::h1), data.Value(field::h2),
                                    data.Value(field::h3));
  }

  const SweepPlan& plan_;
  CalcInput input_;
  ResultSet results_;
  SilentObserver silent_;
};

}  // namespace

InputProblems FixedInputProblems(const CalcInput& base, const SweepPlan& plan) {
  InputProblems fixed;
  for (InputProblem& problem : FindInputProblems(RowInput(base, plan, SweepText(plan, 0).View()))) {
    const bool swept =
        problem.field == plan.field ||
        (problem.kind == InputProblem::Kind::DimensionOrder && IsDimension(plan.field));
    if (!swept) fixed.push_back(std::move(problem));
  }
  return fixed;
}

SweepRow RowOfRun(const CalcInput& input, int field) {
  SweepRow row;
  row.text = input.data.Field(field).text;
  const Calculation run = Calculate(input, false);
  row.value = run.data.Value(field);
  row.status = run.status;
  row.passes = run.passes;
  for (const InputProblem& problem : run.problems) row.messages.push_back(problem.message);
  if (!run.failure.empty()) row.messages.push_back(run.failure);
  row.warnings = run.warnings;
  if (run.status == CalcStatus::Computed) TakeResults(run.results, run.data.contact, row);
  return row;
}

void RunSweep(const CalcInput& base, const SweepPlan& plan, unsigned threads,
              const SweepWriter* writer, const std::function<bool(const SweepChunk&)>& consume) {
  threads = std::max(threads, 1u);
  const long long rowsPerChunk =
      std::clamp<long long>(plan.count / (kChunksPerThread * threads), 1, kMaxRowsPerChunk);
  const long long chunkCount = (plan.count + rowsPerChunk - 1) / rowsPerChunk;
  threads = static_cast<unsigned>(std::min<long long>(threads, chunkCount));
  const std::size_t slotCount =
      std::min<std::size_t>(static_cast<std::size_t>(chunkCount), kSlotsPerThread * threads);

  const auto makeWorker = [&] {
    return [&, computer = RowComputer(base, plan)](long long chunk, SweepChunk& slot) mutable {
      const long long first = chunk * rowsPerChunk;
      const long long size = std::min(rowsPerChunk, plan.count - first);
      slot.rows.resize(static_cast<std::size_t>(size));
      slot.text.clear();
      int exitStatus = 0;  // kept here, where no other thread's slot is near
      for (long long i = 0; i < size; ++i) {
        SweepRow& row = slot.rows[static_cast<std::size_t>(i)];
        computer.Compute(first + i, row);
        exitStatus = std::max(exitStatus, ExitStatusOf(row.status));
        if (writer != nullptr) writer->AppendRow(row, first + i == 0, slot.text);
      }
      slot.exitStatus = exitStatus;
    };
  };
  RunChunksInOrder<SweepChunk>(chunkCount, threads, slotCount, makeWorker, consume);
}

unsigned AllCores() { return std::max(std::thread::hardware_concurrency(), 1u); }

}  // namespace kalidrox
