#include "calc/run/sweep_run.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "calc/read/input_diagnosis.h"
#include "calc/run/ordered_chunks.h"
#include "calc/run/sweep_writer.h"
#include "calc/run/varied_entry.h"
#include "calc/run/varied_entry_runs.h"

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

// One thread's copy of the entries, read and converted once, in which each
// row changes only the swept entry.
class RowComputer {
 public:
  RowComputer(const CalcInput& base, const SweepPlan& plan) : plan_(plan), runs_(base, "--sweep") {}

  void Compute(long long index, SweepRow& row) {
    const double value = SweepValue(plan_, index);
    const EntryText text = EntryTextOf(value);
    runs_.Run(plan_.field, text.View(), row);
    row.textIsShortest =
        text.IsShortest()
            ? std::bit_cast<std::uint64_t>(row.value) == std::bit_cast<std::uint64_t>(value)
            : text.IsShortestOfItsOwnValue() && std::isnormal(row.value);
  }

 private:
  const SweepPlan& plan_;
  VariedEntryRuns runs_;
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

}  // namespace kalidrox
