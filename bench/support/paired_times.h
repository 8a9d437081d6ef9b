#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <vector>

namespace kalidrox::support {

// A program and the one it is set beside, timed in turn, so that a change
// in the load of a shared machine falls on both alike. Reported as
// counters: the median time of each (program_ms, reference_ms) and the
// median of the ratios of the pairs (ratio).
class PairedTimes {
 public:
  // Seconds of one run; nullopt when it failed.
  using Timing = std::function<std::optional<double>()>;

  PairedTimes(Timing program, Timing reference)
      : program_(std::move(program)), reference_(std::move(reference)) {}

  // One run of each, the one first that went second the time before; the
  // program's seconds, nullopt when either failed.
  std::optional<double> TakeTurn();
  void Report(benchmark::State& state) const;

 private:
  Timing program_, reference_;
  std::vector<double> programSeconds_, referenceSeconds_, ratios_;
};

}  // namespace kalidrox::support
