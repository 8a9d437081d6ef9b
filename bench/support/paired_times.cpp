/*
 * Runs a program and its reference back to back in one turn, stores both times with their ratio,
 * and condenses each series to its median.
 */
#include "bench/support/paired_times.h"

#include <algorithm>

namespace kalidrox::support {
namespace {

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  // Only the middle element needs its sorted place; of four values that is index 2, the upper of
  // the two middle ones.
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace

std::optional<double> PairedTimes::TakeTurn() {
  // Parity of the stored pairs sets the order: with 0 stored the program runs first, with 1 the
  // reference.
  const bool referenceFirst = programSeconds_.size() % 2 == 1;
  std::optional<double> reference;
  if (referenceFirst) reference = reference_();
  const std::optional<double> program = program_();
  if (!referenceFirst) reference = reference_();
  if (!program || !reference) return std::nullopt;
  programSeconds_.push_back(*program);
  referenceSeconds_.push_back(*reference);
  ratios_.push_back(*program / *reference);
  return program;
}

void PairedTimes::Report(benchmark::State& state) const {
  state.counters["program_ms"] = Median(programSeconds_) * 1e3;
  state.counters["reference_ms"] = Median(referenceSeconds_) * 1e3;
  state.counters["ratio"] = Median(ratios_);
}

}  // namespace kalidrox::support
