/*
 * Checks a calculation from input to status, results and displayed figures. Calculate does the
 * whole run in one call, while PrepareCalculation followed by SolveCalculation lets a test set the
 * pass cap or change a converted value between the input check and the solver. The status decides
 * what else may be read: a configuration is there once the check accepts the input, and results
 * only after a computed run. The expected figures belong to the shared worked example, so a change
 * to that example moves them all.
 */
#include "calc/run/calculation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/report/screen_figures.h"
#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(Calculation, ComputesTheWorkedExampleWithoutAContact) {
  const Calculation run = Calculate(support::WorkedExampleInput(ContactMode::NIE), true);
  // Asserts instead of expecting, because the figures below mean nothing unless the run was
  // computed. The same holds for the configuration before it is dereferenced.
  ASSERT_EQ(run.status, CalcStatus::Computed);
  EXPECT_THAT(run.problems, IsEmpty());
  EXPECT_EQ(run.passes, 5);
  ASSERT_TRUE(run.configuration);
  EXPECT_EQ(run.configuration->LengthClass, 3);
  EXPECT_EQ(run.configuration->picture, 13);
  EXPECT_EQ(run.configuration->contact, ContactMode::NIE);

  const ScreenFigures figures = FiguresOf(run.data, run.results, run.passStartTemperatures);
  // One entry for each of the 5 passes. The last two agree at one decimal, 361.4, which fits an
  // iteration that has settled.
  EXPECT_THAT(figures.passTemperatures,
              ElementsAre("   700.0", "   367.6", "   361.5", "   361.4", "   361.4"));
  EXPECT_EQ(figures.centreTemperature, " 361.40");
  EXPECT_EQ(figures.chartMaxTemperature, "  361.4");
  EXPECT_EQ(figures.chartEndTemperature, "  350.0");
  EXPECT_EQ(figures.chartLength, "0.30");
  EXPECT_THAT(figures.tableX, ElementsAreArray({" 0.00", " 0.03", " 0.06", " 0.09", " 0.12",
                                                " 0.15", " 0.18", " 0.21", " 0.24", " 0.27"}));
  const double expected[] = {361.40, 361.37, 361.23, 360.73, 359.86,
                             358.60, 357.10, 355.49, 353.77, 351.94};
  for (int i = 0; i < kTableRows; ++i) {
    // Row i shows point 5 * i + 1, so i = 9 reads point 46 at x = 0.27 and expects 351.94. The
    // tolerance of 0.005 is half a unit of the last digit given.
    EXPECT_NEAR(run.results.temperatureProfile.At(5 * i + 1), expected[i], 0.005) << i;
  }
  // Exactly one of the contact and centre figures is filled. The test with a contact checks the
  // opposite case.
  EXPECT_TRUE(figures.contactTemperature.empty());
}

TEST(Calculation, ComputesTheWorkedExampleWithAContact) {
  const Calculation run = Calculate(support::WorkedExampleInput(ContactMode::TAK), true);
  ASSERT_EQ(run.status, CalcStatus::Computed);
  EXPECT_EQ(run.passes, 5);
  const ScreenFigures figures = FiguresOf(run.data, run.results, run.passStartTemperatures);
  EXPECT_THAT(figures.passTemperatures,
              ElementsAre("   700.0", "   371.2", "   364.0", "   363.8", "   363.8"));
  EXPECT_EQ(figures.contactTemperature, " 363.89");
  EXPECT_EQ(figures.chartContactTemperature, "  363.9");
  // The tolerance is half a unit in the fourth decimal of 3.1155, so the resistance is pinned to
  // the digits written here.
  EXPECT_NEAR(run.results.contactResistance, 3.1155e-6, 0.00005e-6);
  EXPECT_EQ(figures.contactResistance.size(), 11u);
  EXPECT_EQ(figures.tableT[0], "363.824");
  EXPECT_TRUE(figures.centreTemperature.empty());
}

TEST(Calculation, ComputesNothingWhenTheCheckRefuses) {
  CalcInput input = support::WorkedExampleInput(ContactMode::TAK);
  // With a contact this entry is needed, so an empty text makes the input incomplete and no pass
  // is started.
  input.data.Field(field::F).text.clear();
  const Calculation run = Calculate(input, true);
  EXPECT_EQ(run.status, CalcStatus::InputError);
  EXPECT_EQ(ExitStatusOf(run.status), 2);
  EXPECT_FALSE(run.check.complete);
  EXPECT_EQ(run.check.focusField, field::F);
  EXPECT_FALSE(run.configuration);
  EXPECT_EQ(run.passes, 0);
  ASSERT_EQ(run.problems.size(), 1u);
  EXPECT_EQ(run.problems[0].field, field::F);
  // The texts are converted all the same, as the form does.
  EXPECT_EQ(run.data.Value(field::dA), 0.05);
}

TEST(Calculation, ReportsThePassCapAsAFailureWithoutResults) {
  Calculation run = PrepareCalculation(support::WorkedExampleInput(ContactMode::NIE));
  ASSERT_TRUE(run.configuration);
  // Two passes fewer than the 5 this input needs, so the cap ends the run before it settles.
  SolveCalculation(run, true, 3);
  EXPECT_EQ(run.status, CalcStatus::PassCap);
  EXPECT_EQ(ExitStatusOf(run.status), 3);
  EXPECT_EQ(run.passes, 3);
  EXPECT_EQ(run.failure,
            "the iteration did not settle within 3 passes (the centre temperature keeps changing)");
  // The results stay at zero after a failure. A caller must go by the status, since 0 here is no
  // temperature.
  EXPECT_EQ(run.results.maxTemperature, 0);
}

// Accepted data do not overflow this solver; values far outside the ranges,
// set behind the check's back, show how an overflow is reported.
TEST(Calculation, ReportsAnOverflowAsAFailure) {
  Calculation run = PrepareCalculation(support::WorkedExampleInput(ContactMode::NIE));
  // Changes the converted value, not the text, after the check has run. The square of 1e200 would
  // be 1e400, far beyond the largest double of about 1.8e308.
  run.data.Field(field::I).value = 1e200;
  SolveCalculation(run, true);
  EXPECT_EQ(run.status, CalcStatus::NonFinite);
  EXPECT_EQ(ExitStatusOf(run.status), 3);
  EXPECT_THAT(run.failure, HasSubstr("the computation overflowed after 1 pass:"));
}

// A run kept by its status alone (a question's probe) tells its failure by
// the outcome it came from.
TEST(Calculation, TellsTheOutcomeBehindEachStatusTheSolverGives) {
  for (const SolverOutcome outcome :
       {SolverOutcome::Converged, SolverOutcome::NonFinite, SolverOutcome::PassCapReached}) {
    // The round trip holds only while StatusOf gives each of these outcomes a status of its own.
    // Two outcomes sharing one status would fail here.
    EXPECT_EQ(OutcomeOf(StatusOf(outcome)), outcome);
  }
}

}  // namespace
}  // namespace kalidrox
