#pragma once

#include <optional>
#include <string>

#include "calc/run/calculation.h"
#include "calc/run/sweep_plan.h"
#include "calc/run/sweep_row.h"

namespace kalidrox {

// A sweep of more values is not drawn: its chart would hold far more
// points than it can show, and the points would have to be kept until the
// end of the sweep.
inline constexpr long long kMostChartedValues = 1'000'000;

// What --chart draws and writes. kalidrox-calc is built twice: without
// charts, so that it starts as fast as a program can, and with them, in a
// program that the first one hands every run with --chart to (see
// chart_hand_over.h). Each Write... writes the file whole and returns why it
// could not, or none.
class ChartMaker {
 public:
  virtual ~ChartMaker() = default;

  // Why no chart can be written to `path`; none when one can.
  virtual std::optional<std::string> Refusal(const std::string& path) const = 0;
  // The profile of a computed run.
  virtual std::optional<std::string> WriteProfile(const Calculation& run,
                                                  const std::string& path) const = 0;
  // A sweep's chart, gathered row by row in the order of the values;
  // `data` holds the converted entries of the base input.
  virtual void BeginSweep(const DataSet& data, const SweepPlan& plan) = 0;
  virtual void AddSweepRow(const SweepRow& row) = 0;
  virtual std::optional<std::string> WriteSweep(const std::string& path) const = 0;
};

}  // namespace kalidrox
