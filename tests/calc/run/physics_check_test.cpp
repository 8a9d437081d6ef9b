/*
 * Checks the comparison of the full model with the closed-form calculation. RunPhysicsCheck takes
 * one input and returns both solutions with the differences between them; the tests recompute
 * those differences from the returned profiles. A second input drives the full model into thermal
 * runaway, which must end in a status and a message instead of a figure.
 */
#include "calc/run/physics_check.h"

#include <gtest/gtest.h>

#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

using support::WorkedExampleInput;

TEST(PhysicsCheckTest, SetsTheFullProblemBesideTheClosedForm) {
  const PhysicsCheck check = RunPhysicsCheck(WorkedExampleInput());
  ASSERT_EQ(check.status, CalcStatus::Computed);
  EXPECT_TRUE(check.messages.empty());
  // Differences are taken as full minus closed form, so a positive one means the full model is
  // hotter.
  EXPECT_DOUBLE_EQ(check.hottestDifference, check.full.hottest - check.closedHottest);
  const double at = check.full.profile.At(check.largestDifferencePoint) -
                    check.closed.results.temperatureProfile.At(check.largestDifferencePoint);
  // The largest difference keeps its sign, while the loop below ranks by magnitude. A point at -2
  // would therefore win over one at +1.
  EXPECT_EQ(at, check.largestDifference);
  for (int j = 1; j <= kProfilePoints; ++j) {
    EXPECT_LE(std::abs(check.full.profile.At(j) - check.closed.results.temperatureProfile.At(j)),
              std::abs(check.largestDifference));
  }
}

TEST(PhysicsCheckTest, RunawayIsNoNumber) {
  const PhysicsCheck check = RunPhysicsCheck(WorkedExampleInput({{"dA", "0.002"},
                                                                 {"dB", "0.002"},
                                                                 {"dC", "0.002"},
                                                                 {"rA", "5e-7"},
                                                                 {"rB", "5e-7"},
                                                                 {"rC", "5e-7"},
                                                                 {"pA", "50"},
                                                                 {"pB", "50"},
                                                                 {"pC", "50"},
                                                                 {"aA", "0.008"},
                                                                 {"aB", "0.008"},
                                                                 {"aC", "0.008"}}));
  EXPECT_NE(check.status, CalcStatus::Computed);
  EXPECT_EQ(check.full.outcome, FullModelOutcome::Runaway);
  ASSERT_FALSE(check.messages.empty());
  // Only the last message is searched, so others may come before it.
  EXPECT_NE(check.messages.back().find("thermal runaway"), std::string::npos);
}

}  // namespace
}  // namespace kalidrox
