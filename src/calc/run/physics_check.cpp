/*
 * Solves one input twice, by the closed form and as the full steady-state problem, and measures
 * how far the two answers lie apart. The full model is built from the data the closed run hands
 * back, so that run comes first. Failures of both are collected, and the comparison is made only
 * when neither failed.
 */
#include "calc/run/physics_check.h"

#include <cmath>

#include "calc/run/calculation.h"
#include "calc/run/plausibility.h"
#include "format/number_text.h"

namespace kalidrox {

std::string FullModelFailureText(const FullModelSolution& full) {
  if (full.outcome == FullModelOutcome::Runaway) {
    return "the full problem has no steady state below " +
           ShortestText(kHighestPlausibleTemperature) +
           " K: the temperature runs away (thermal runaway)";
  }
  return "the full problem was not solved: Newton's method found no steady state, not even "
         "with the current raised in steps from zero";
}

PhysicsCheck RunPhysicsCheck(const CalcInput& input) {
  PhysicsCheck check;
  check.closed = Calculate(input, false);
  check.full = SolveFullModel(FullPathModelOf(check.closed.data),
                              FullModelSettings{kHighestPlausibleTemperature});
  if (check.closed.status != CalcStatus::Computed) {
    check.status = check.closed.status;
    check.messages.push_back("the closed form: " + check.closed.failure);
  }
  if (check.full.outcome != FullModelOutcome::Solved) {
    // A closed-form failure keeps its own status; a failure of the full problem then adds only its
    // message.
    if (check.status == CalcStatus::Computed) check.status = CalcStatus::NonFinite;
    check.messages.push_back(FullModelFailureText(check.full));
  }
  if (check.status != CalcStatus::Computed) return check;

  const ResultSet& closed = check.closed.results;
  check.closedHottest = HottestTemperature(closed, check.closed.data.contact);
  check.hottestDifference = check.full.hottest - check.closedHottest;
  for (int j = 1; j <= kProfilePoints; ++j) {
    const double difference = check.full.profile.At(j) - closed.temperatureProfile.At(j);
    // Point 0 means none taken yet, so j = 1 always enters; after that -3 K replaces 2 K, and a
    // tie keeps the earlier point.
    if (check.largestDifferencePoint == 0 ||
        std::abs(difference) > std::abs(check.largestDifference)) {
      check.largestDifferencePoint = j;
      check.largestDifference = difference;
    }
  }
  return check;
}

}  // namespace kalidrox
