#pragma once

#include <string>
#include <vector>

#include "calc/read/calc_input.h"
#include "calc/run/calculation.h"
#include "physics/full_model.h"

namespace kalidrox {

// The closed-form answer of a path beside its full steady-state problem.
struct PhysicsCheck {
  Calculation closed;  // the single run, as kalidrox-calc computes it
  FullModelSolution full;
  // Computed, or how the first of the two failed (a runaway of the full
  // problem counts as an overflow); the messages say why.
  CalcStatus status = CalcStatus::Computed;
  std::vector<std::string> messages;
  // With both computed: the hottest temperatures, and the point of the 51
  // where the profiles differ most (full - closed).
  double closedHottest = 0;
  double hottestDifference = 0;
  int largestDifferencePoint = 0;  // j = 1 .. 51
  double largestDifference = 0;
};

// The entries must pass the check.
PhysicsCheck RunPhysicsCheck(const CalcInput& input);

// "the full problem has no steady state below 3700 K: the temperature runs
// away (thermal runaway)", and the like for a full problem not solved.
std::string FullModelFailureText(const FullModelSolution& full);

}  // namespace kalidrox
