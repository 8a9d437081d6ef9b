/*
 * These tests run the solver on the worked example and check what it reports: the crossings, the
 * searched range, the failed stretches, the status with its name, and the exit status. The answers
 * are held against two other routes through the same calculation, a fine sweep that brackets the
 * crossing and a single run with the crossing's text entered. The rest cover limits outside the
 * reachable range, a quantity that turns, a range cut by an overflow, and inputs that rule out a
 * solve before it starts.
 */
#include "calc/run/solve_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/read/parameter_symbols.h"
#include "calc/sweep_rows.h"
#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

using support::Sets;
using support::WorkedExampleInput;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::Lt;

// The limit goes in twice, as a number and as text. std::to_string writes six decimals, so 378
// becomes "378.000000".
SolveRequest Request(const std::string& symbol, LimitQuantity quantity, double limit) {
  return {FieldForSymbol(symbol), quantity, limit, std::to_string(limit)};
}

// The quantity of a single run with `symbol = text` set over `input`.
double SingleRunQuantity(CalcInput input, const std::string& symbol, const std::string& text,
                         LimitQuantity quantity) {
  ProblemList problems;
  // `input` is a copy, so the entry set here never reaches the caller's input. The checks are
  // EXPECT rather than ASSERT because a fatal assertion can't be used in a function that returns a
  // value.
  ApplyEntry(input, symbol, text, {{}, 0, "--set"}, true, problems);
  EXPECT_TRUE(problems.Empty());
  const SweepRow row = RowOfRun(input, FieldForSymbol(symbol));
  EXPECT_EQ(row.status, CalcStatus::Computed) << symbol << " = " << text;
  return QuantityOf(row, quantity);
}

TEST(Solve, TheCrossingLiesBetweenTheSweepRowsAroundTheLimitAndASingleRunReproducesIt) {
  struct Case {
    Sets sets;
    std::string symbol;
    LimitQuantity quantity;
    double limit;
    std::string sweep;
    bool logarithmic;
  };
  // The grids are fine enough to pin each crossing closely: the current goes in steps of about 5 A
  // (3999 / 800), h3 in steps of 0.001, and F by about 2 % a row.
  const std::vector<Case> cases = {
      {{}, "I", LimitQuantity::Max, 378, "I=1:4000:801", false},
      {{}, "I", LimitQuantity::Contact, 378, "I=1:4000:801", false},
      {{{"contact", "NIE"}}, "I", LimitQuantity::Centre, 370, "I=1:4000:801", false},
      {{}, "F", LimitQuantity::Contact, 364, "F=1:3000:401", true},
      {{}, "dA", LimitQuantity::Max, 370, "dA=0.001:0.1:401", true},
      {{}, "h3", LimitQuantity::Max, 370, "h3=0.15:0.5:351", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sweep);
    const CalcInput input = WorkedExampleInput(c.sets);
    const SolveRun run = RunSolve(input, Request(c.symbol, c.quantity, c.limit));
    EXPECT_EQ(StatusOf(run), SolveStatus::Solved);
    EXPECT_EQ(ExitStatusOf(run), 0);
    ASSERT_EQ(run.crossings.size(), 1u);
    const SweepRow& crossing = run.crossings[0];
    // The solver has to find its answer with far fewer computations than the 351 to 801 rows of
    // the sweeps used to check it.
    EXPECT_LE(run.search.computations, 30);

    const SweepPlan plan = *ReadSweepPlan(c.sweep, c.logarithmic).plan;
    const std::vector<SweepRow> rows = support::SweepRows(input, plan, 2);
    std::vector<std::pair<double, double>> brackets;
    // Writing `i + 1 < size` instead of `i < size - 1` keeps the unsigned bound from wrapping when
    // there are no rows.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
      const double below = QuantityOf(rows[i], c.quantity) - c.limit;
      const double above = QuantityOf(rows[i + 1], c.quantity) - c.limit;
      // Neighbours bracket the limit when their distances from it differ in sign or one is zero.
      // An inner row that met the limit exactly would count in both of its pairs and give two
      // brackets, so a new case needs a limit that falls between rows.
      if (below * above <= 0) brackets.emplace_back(rows[i].value, rows[i + 1].value);
    }
    ASSERT_EQ(brackets.size(), 1u);
    EXPECT_GE(crossing.value, brackets[0].first);
    EXPECT_LE(crossing.value, brackets[0].second);

    // The text is entered here, not the value, because the text is what a user would type to
    // reproduce the result.
    EXPECT_NEAR(SingleRunQuantity(input, c.symbol, crossing.text, c.quantity), c.limit, 1e-6);
  }
}

TEST(Solve, SaysWhetherALimitNeverMetInTheRangeIsNotReachedOrExceeded) {
  const CalcInput input = WorkedExampleInput();
  // At the ends of the range, 1 A and 4000 A, the maximum is about 350 K and 408.91 K, so 1000 K
  // lies above both.
  const SolveRun notReached = RunSolve(input, Request("I", LimitQuantity::Max, 1000));
  EXPECT_EQ(StatusOf(notReached), SolveStatus::NotReached);
  EXPECT_EQ(StatusName(notReached), "not reached");
  EXPECT_EQ(ExitStatusOf(notReached), 1);
  EXPECT_THAT(notReached.crossings, IsEmpty());
  EXPECT_EQ(notReached.search.atLower.value, 1);
  EXPECT_NEAR(*notReached.search.atLower.quantity, 350, 0.01);
  EXPECT_EQ(notReached.search.atUpper.value, 4000);
  EXPECT_NEAR(*notReached.search.atUpper.quantity, 408.91, 0.01);

  // The path is never cooler than its outlet at Tc = 350 K.
  const SolveRun exceeded = RunSolve(input, Request("I", LimitQuantity::Max, 349));
  EXPECT_EQ(StatusOf(exceeded), SolveStatus::Exceeded);
  EXPECT_EQ(StatusName(exceeded), "exceeded");
  // Both outcomes share exit status 1; the status and its name tell them apart.
  EXPECT_EQ(ExitStatusOf(exceeded), 1);
}

TEST(Solve, FindsEveryCrossingWhereTheQuantityTurns) {
  // With a thin element B the maximum falls with dA to about 631.9 K near
  // dA = 0.018 m and rises again to 632.8 K at 0.1 m.
  const CalcInput input = WorkedExampleInput({{"H", "1e7"}, {"I", "300"}, {"dB", "0.005"}});
  // The limit must lie between the minimum of 631.9 K and the 632.8 K at the upper end. Above
  // 632.8 K the rising branch would no longer meet it, and below the minimum neither branch would.
  const SolveRun run = RunSolve(input, Request("dA", LimitQuantity::Max, 632.5));
  EXPECT_EQ(StatusOf(run), SolveStatus::Solved);
  ASSERT_EQ(run.crossings.size(), 2u);
  // The crossings are expected in ascending order of dA, with the falling branch first.
  EXPECT_THAT(run.crossings[0].value, Lt(0.018));
  EXPECT_THAT(run.crossings[1].value, ::testing::Gt(0.018));
  for (const SweepRow& crossing : run.crossings) {
    EXPECT_NEAR(SingleRunQuantity(input, "dA", crossing.text, LimitQuantity::Max), 632.5, 1e-6);
  }
}

TEST(Solve, ARangeCutByAnOverflowIsReportedWithWhatWasFoundBelowIt) {
  const CalcInput input = WorkedExampleInput(support::kThinPath);
  const SolveRun run = RunSolve(input, Request("I", LimitQuantity::Max, 378));
  ASSERT_EQ(run.crossings.size(), 1u);
  EXPECT_NEAR(run.crossings[0].value, 6.714, 0.001);
  ASSERT_EQ(run.failures.size(), 1u);
  EXPECT_EQ(run.failures[0].status, CalcStatus::NonFinite);
  EXPECT_THAT(run.failures[0].messages, ElementsAre(::testing::HasSubstr("overflowed")));
  ASSERT_EQ(run.search.failed.size(), 1u);
  const FailedStretch& stretch = run.search.failed[0];
  EXPECT_NEAR(stretch.from, 530.61, 0.01);
  EXPECT_EQ(stretch.to, 4000);
  // A failed stretch outweighs the crossing that was found: the status is Failed, not Solved, and
  // its name comes from the kind of failure.
  EXPECT_EQ(StatusOf(run), SolveStatus::Failed);
  EXPECT_EQ(StatusName(run), "overflow");
  EXPECT_EQ(ExitStatusOf(run), 3);

  // Just below the stretch the path computes.
  const std::string below = EntryTextFor(stretch.from * (1 - 2 * kFailureEdgeTolerance));
  EXPECT_GT(SingleRunQuantity(input, "I", below, LimitQuantity::Max), 4800);

  const SolveRun beyond = RunSolve(input, Request("I", LimitQuantity::Max, 8000));
  EXPECT_THAT(beyond.crossings, IsEmpty());
  // Without a crossing the result is still a failure, not "not reached" with exit status 1,
  // because the stretch that could not be computed leaves the question open.
  EXPECT_EQ(ExitStatusOf(beyond), 3);
}

TEST(Solve, TheOtherEntriesMustBeComputableAndLeaveTheSolvedOneRoom) {
  const SolveRequest h2 = Request("h2", LimitQuantity::Max, 370);
  EXPECT_THAT(
      SolveInputProblems(WorkedExampleInput({{"I", ""}}), Request("I", LimitQuantity::Max, 1)),
      IsEmpty());
  // A blank entry is accepted only for the symbol being solved; any other blank is reported
  // against its own field.
  EXPECT_THAT(SolveInputProblems(WorkedExampleInput({{"dB", ""}}), h2),
              ElementsAre(Field(&InputProblem::field, field::dB)));
  EXPECT_THAT(SolveInputProblems(WorkedExampleInput({{"h1", "0.4"}}), h2),
              ElementsAre(Field(&InputProblem::message,
                                "--solve h2: no value of h2 keeps h1 <= h2 <= h3 with the other "
                                "dimensions as given")));

  // h1 out of order with h2 is what the solve may mend; it stays below h2.
  const CalcInput h1Above = WorkedExampleInput({{"h1", "0.2"}});
  const SolveRequest h1 = Request("h1", LimitQuantity::Max, 360);
  EXPECT_THAT(SolveInputProblems(h1Above, h1), IsEmpty());
  const SolveRun run = RunSolve(h1Above, h1);
  // The range ends at h2, which is 0.15 in the worked example, so the given h1 of 0.2 lies outside
  // it and plays no part in the search.
  EXPECT_EQ(run.range.lower, 0.002);
  EXPECT_EQ(run.range.upper, 0.15);
  ASSERT_EQ(run.crossings.size(), 1u);
  EXPECT_LE(run.crossings[0].value, 0.15);
}

}  // namespace
}  // namespace kalidrox
