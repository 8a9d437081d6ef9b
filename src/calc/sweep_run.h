#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calc/calc_input.h"
#include "calc/calculation.h"
#include "calc/sweep_plan.h"

namespace kalidrox {

// One value of a sweep: the entry text it was given, and what a single run
// with that text gives.
struct SweepRow {
  std::string text;
  double value = 0;  // the text as the entry rule reads it
  CalcStatus status = CalcStatus::InputError;
  long long passes = 0;
  double maxTemperature = 0;
  double centreTemperature = 0;
  double contactTemperature = 0;  // with a contact only
  double contactResistance = 0;   // with a contact only
  std::vector<std::string> messages;
};

// The problems of the input that do not depend on the swept value (a
// missing or refused entry of another symbol): with any of them no value
// can be computed.
InputProblems FixedInputProblems(const CalcInput& base, const SweepPlan& plan);

// The single run of value `index` of the sweep.
SweepRow RunSweepRow(const CalcInput& base, const SweepPlan& plan, long long index);

// The single run of `input` as a row for its entry `field`.
SweepRow RowOfRun(const CalcInput& input, int field);

// Runs every value of the sweep on `threads` threads and hands the rows to
// `emit` in the order of the values, as soon as a block of them is complete.
void RunSweep(const CalcInput& base, const SweepPlan& plan, unsigned threads,
              const std::function<void(const SweepRow&)>& emit);

// All cores of the machine, at least one.
unsigned AllCores();

}  // namespace kalidrox
