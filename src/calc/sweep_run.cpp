/*
 * Runs the values of a sweep as separate calculations and gives each back as a row. RunSweep works
 * in blocks: the threads fill a block's rows in whatever order they get to them, all of them
 * finish, and then the calling thread emits the block in order. Each row is computed from its own
 * copy of the base input, so the threads share only the block and its counter.
 */
#include "calc/sweep_run.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "calc/input_diagnosis.h"
#include "calc/varied_entry.h"

namespace kalidrox {
namespace {

// Rows are computed a block at a time so that a long sweep needs memory for
// one block only; a worker takes a few rows at a time from the block.
constexpr long long kRowsPerThreadInBlock = 512;
constexpr long long kRowsPerTake = 8;

CalcInput RowInput(const CalcInput& base, const SweepPlan& plan, const std::string& text) {
  return WithEntry(base, plan.field, text, "--sweep");
}

bool IsDimension(int number) {
  return number == field::h1 || number == field::h2 || number == field::h3;
}

}  // namespace

// The sweep's first value stands in for them all. Problems of the swept entry are dropped because
// they may go away at another value, and so is a wrong order of the dimensions when one of them is
// swept.
InputProblems FixedInputProblems(const CalcInput& base, const SweepPlan& plan) {
  InputProblems fixed;
  for (InputProblem& problem : FindInputProblems(RowInput(base, plan, SweepText(plan, 0)))) {
    const bool swept =
        problem.field == plan.field ||
        (problem.kind == InputProblem::Kind::DimensionOrder && IsDimension(plan.field));
    if (!swept) fixed.push_back(std::move(problem));
  }
  return fixed;
}

SweepRow RunSweepRow(const CalcInput& base, const SweepPlan& plan, long long index) {
  return RowOfRun(RowInput(base, plan, SweepText(plan, index)), plan.field);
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
  if (run.status == CalcStatus::Computed) {
    row.maxTemperature = run.results.maxTemperature;
    row.centreTemperature = run.results.centreTemperature;
    if (run.data.contact == ContactMode::TAK) {
      row.contactTemperature = run.results.contactTemperature;
      row.contactResistance = run.results.contactResistance;
    }
  }
  return row;
}

void RunSweep(const CalcInput& base, const SweepPlan& plan, unsigned threads,
              const std::function<void(const SweepRow&)>& emit) {
  // Needs a count of at least 1, the lower bound of the clamp. No threads becomes one, and 8
  // threads for 3 values become 3.
  threads = static_cast<unsigned>(std::clamp<long long>(threads, 1, plan.count));
  // With 4 threads a block has 2048 rows, so 5000 values run as 2048, 2048 and 904.
  const long long blockSize = kRowsPerThreadInBlock * threads;
  std::vector<SweepRow> rows;
  for (long long start = 0; start < plan.count; start += blockSize) {
    const long long size = std::min(blockSize, plan.count - start);
    rows.assign(static_cast<std::size_t>(size), SweepRow{});
    std::atomic<long long> next{0};
    const auto work = [&] {
      for (;;) {
        // Each take gets indices of its own, so the rows need no lock. For 20 rows the takes start
        // at 0, 8 and 16, the last one cut to 4 rows; a start of 24 ends the worker.
        const long long first = next.fetch_add(kRowsPerTake);
        if (first >= size) return;
        for (long long i = first; i < std::min(first + kRowsPerTake, size); ++i) {
          rows[static_cast<std::size_t>(i)] = RunSweepRow(base, plan, start + i);
        }
      }
    };
    {
      // The closing brace joins the helpers, so that no row is emitted while still being written.
      // The calling thread works too, hence one helper fewer than threads.
      std::vector<std::jthread> helpers;
      for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
      work();
    }
    for (const SweepRow& row : rows) emit(row);
  }
}

// The library may report 0 when the number is unknown.
unsigned AllCores() { return std::max(std::thread::hardware_concurrency(), 1u); }

}  // namespace kalidrox
