/*
 * Runs SolveThermalModel on worked and constructed paths and checks its results, its report and
 * its calls to the observer against known figures, closed formulas and a higher-precision
 * reference. A RecordingObserver keeps the centre temperatures shown during the iteration; these
 * are the values the passes start from, so the final one is read from the ResultSet instead. Later
 * tests compare runs that must be identical and check that a failed run leaves earlier results as
 * they were. Recorded calls accumulate, so a reused observer must be reset before its counts are
 * checked.
 */
#include "thermal/thermal_solver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "quad_reference.h"
#include "thermal_test_data.h"

namespace kalidrox {
namespace {

using support::ElementValues;
using support::MakeData;
using support::PathValues;
using support::RecordingObserver;
using support::WorkedExample;

// Agreement to every digit shown: within half a unit of the last one.
void ExpectShown(double value, double shown, int decimals) {
  // With one decimal the tolerance is 0.05, so 361.43 agrees with a shown 361.4 and 361.46 does
  // not.
  EXPECT_NEAR(value, shown, 0.5 * std::pow(10.0, -decimals)) << "shown as " << shown;
}

struct WorkedCase {
  ContactMode contact;
  std::vector<double> centreShown;  // one decimal, as on the computation screen
  double centre;
  // Profile points 1, 6, 11 and so on up to 51, to two decimals: eleven values, the last at the
  // end temperature of 350.
  std::vector<double> everyFifthPoint;
};

class WorkedExampleTest : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedExampleTest, ReproducesThePublishedFigures) {
  const WorkedCase& c = GetParam();
  ResultSet results;
  // Marks both contact results before the run, so that the NIE branch below can tell an untouched
  // field from a written one.
  results.contactResistance = -1;
  results.contactTemperature = -1;
  RecordingObserver seen;
  const SolverReport report =
      SolveThermalModel(MakeData(WorkedExample(), c.contact), results, seen);

  EXPECT_EQ(report.outcome, SolverOutcome::Converged);
  EXPECT_EQ(report.passes, 5);
  // The loop below indexes both lists, so a different count has to stop the test. The first entry
  // is the starting estimate 700.0, twice Tc, so five passes show five values.
  ASSERT_EQ(seen.centreShown.size(), c.centreShown.size());
  for (std::size_t i = 0; i < c.centreShown.size(); ++i) {
    ExpectShown(seen.centreShown[i], c.centreShown[i], 1);
  }
  EXPECT_EQ(seen.polls, 5);
  ExpectShown(results.centreTemperature, c.centre, 3);
  EXPECT_EQ(results.maxTemperature, results.centreTemperature);
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    ExpectShown(results.temperatureProfile.At(5 * i + 1),
                c.everyFifthPoint[static_cast<std::size_t>(i)], 2);
  }
  EXPECT_THAT(seen.profileShown, testing::ElementsAreArray(results.temperatureProfile.values));
  EXPECT_EQ(seen.ends, 1);

  if (c.contact == ContactMode::TAK) {
    EXPECT_NEAR(results.contactResistance, 3.1155e-6, 0.00005e-6);
    ExpectShown(results.contactTemperature, 363.893, 3);
  } else {
    EXPECT_EQ(results.contactResistance, -1);
    EXPECT_EQ(results.contactTemperature, -1);
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, WorkedExampleTest,
                         testing::Values(WorkedCase{ContactMode::NIE,
                                                    {700.0, 367.6, 361.5, 361.4, 361.4},
                                                    361.397,
                                                    {361.40, 361.37, 361.23, 360.73, 359.86, 358.60,
                                                     357.10, 355.49, 353.77, 351.94, 350.00}},
                                         WorkedCase{ContactMode::TAK,
                                                    {700.0, 371.2, 364.0, 363.8, 363.8},
                                                    363.824,
                                                    {363.82, 363.56, 363.17, 362.43, 361.31, 359.81,
                                                     358.07, 356.22, 354.25, 352.18, 350.00}}),
                         [](const testing::TestParamInfo<WorkedCase>& info) {
                           return info.param.contact == ContactMode::TAK ? "WithContact"
                                                                         : "WithoutContact";
                         });

TEST(ThermalSolver, SuccessiveCentreTemperaturesOfTheWorkedExample) {
  ResultSet results;
  RecordingObserver seen;
  SolveThermalModel(MakeData(WorkedExample(), ContactMode::NIE), results, seen);
  // Drops the starting estimate and appends the final result, which leaves the new centre
  // temperatures of passes 1 to 5.
  std::vector<double> values(seen.centreShown.begin() + 1, seen.centreShown.end());
  values.push_back(results.centreTemperature);
  ASSERT_EQ(values.size(), 5u);
  EXPECT_NEAR(values[1] - values[0], -6.08, 0.005);
  EXPECT_NEAR(values[2] - values[1], -0.112, 0.0005);
  // Pass 4 still moves the centre by about 0.002 and the solver goes on; the change of 0.0000376
  // in pass 5 ends the run. A limit on the change must lie between the two.
  EXPECT_NEAR(values[3] - values[2], -0.00205, 0.000005);
  EXPECT_NEAR(values[4] - values[3], -0.0000376, 0.00000005);
}

// A single element: the centre temperature and the slope at the centre in
// closed form, from the coefficients of the last pass (the pass that
// started from the last value shown).
class SingleElementTest : public testing::TestWithParam<ContactMode> {};

TEST_P(SingleElementTest, CentreTemperatureAndSlopeAtTheCentre) {
  const bool contact = GetParam() == ContactMode::TAK;
  PathValues v = WorkedExample();
  v.A = {0.01, 3e-8, 200, 0.3, 0.004, 1.2};
  v.B = {0.09, 1e-7, 20, 0.7, 0.002, 1.9};  // absent: must not matter
  // Equal limits leave B and C without length, so A alone reaches from the centre to the end at
  // 0.12.
  v.h1 = v.h2 = v.h3 = 0.12;
  v.I = 400;
  v.H = 2e8;
  v.F = 30;
  ResultSet results;
  RecordingObserver seen;
  ASSERT_EQ(SolveThermalModel(MakeData(v, GetParam()), results, seen).outcome,
            SolverOutcome::Converged);

  const double pi = std::numbers::pi, sigma = 5.67e-8;
  const double P = pi * v.A.d, S = pi * v.A.d * v.A.d / 4;
  // The last pass took its coefficients at the mean of Tc and the value it started from, which is
  // the last one shown, not the final centre temperature.
  const double Tm = (seen.centreShown.back() + v.Tc) / 2;
  const double rho = ((Tm - 293.15) * v.A.alpha + 1) * v.A.r;
  const double Ts =
      std::pow(std::pow(v.Te, 4) + v.I * v.I * v.A.k * rho / (S * P * sigma * v.A.e), 0.25);
  // Replaces the fourth-power radiation law by a linear coefficient that is exact at Ts. Ts must
  // differ from Te, or this becomes 0/0; the current of 400 keeps it higher.
  const double g = v.A.e * sigma * (std::pow(Ts, 4) - std::pow(v.Te, 4)) / (Ts - v.Te);
  const double m = std::sqrt(g * P / (S * v.A.p));
  const double Rk = 280 * rho * std::pow(v.H, 0.1875) / std::pow(v.F, 0.6);
  const double Pk = contact ? Rk * v.I * v.I : 0;
  const double Q = Pk / (2 * v.A.p * S * m);
  // Solution with temperature Tc at x = h1 and slope -Q * m at x = 0. Half of Pk flows to each
  // side, hence the 2 in Q; without a contact Q is 0 and the last term drops out.
  const double Tz = Ts - (Ts - v.Tc) / std::cosh(m * v.h1) + Q * std::tanh(m * v.h1);
  EXPECT_NEAR(results.centreTemperature, Tz, 1e-9);

  // Second-order difference of the first three profile points.
  const TemperatureProfile& T = results.temperatureProfile;
  // The 51 points span h3 in 50 steps, here 0.0024 apart.
  const double dx = v.h3 / 50;
  const double slope = (-3 * T.At(1) + 4 * T.At(2) - T.At(3)) / (2 * dx);
  const double expected = -Pk / (2 * v.A.p * S);
  // Without a contact the expected slope is 0, and a purely relative tolerance would be 0 too; m *
  // (Tz - Tc) supplies a scale for that case.
  EXPECT_NEAR(slope, expected, 1e-3 * (std::abs(expected) + m * (Tz - v.Tc)));
  if (contact) {
    EXPECT_LT(slope, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, SingleElementTest,
                         testing::Values(ContactMode::NIE, ContactMode::TAK));

struct EndsCase {
  // Becomes part of the test name, as in noB_TAK, so it must be unique in the list and hold only
  // letters, digits and underscores.
  const char* name;
  PathValues values;
};

void PrintTo(const EndsCase& c, std::ostream* os) { *os << c.name; }

// Includes paths in which elements vanish. The limits h1, h2 and h3 are distances from the centre,
// so h2 equal to h1 removes B, h2 equal to h3 removes C, and three equal values leave A alone.
std::vector<EndsCase> EndsCases() {
  PathValues noB = WorkedExample();
  noB.h2 = noB.h1;
  PathValues noC = WorkedExample();
  noC.h2 = noC.h3;
  PathValues single = WorkedExample();
  single.h1 = single.h2 = single.h3 = 0.2;
  PathValues hot = support::ThinLongPath(15);
  hot.h1 = 0.1;
  hot.h2 = 0.3;
  hot.B.d = 0.004;
  hot.I = 35;
  return {{"worked", WorkedExample()},
          {"noB", noB},
          {"noC", noC},
          {"single", single},
          {"thinLong", support::ThinLongPath(17)},
          {"hotThreeElements", hot}};
}

class ProfileEndsTest : public testing::TestWithParam<std::tuple<EndsCase, ContactMode>> {};

TEST_P(ProfileEndsTest, StartsAtTheCentreTemperatureAndEndsAtTc) {
  const auto& [c, contact] = GetParam();
  ResultSet results;
  RecordingObserver seen;
  ASSERT_EQ(SolveThermalModel(MakeData(c.values, contact), results, seen).outcome,
            SolverOutcome::Converged);
  EXPECT_NEAR(results.temperatureProfile.At(1), results.centreTemperature,
              1e-12 * results.centreTemperature);
  EXPECT_NEAR(results.temperatureProfile.At(51), c.values.Tc, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(Paths, ProfileEndsTest,
                         testing::Combine(testing::ValuesIn(EndsCases()),
                                          testing::Values(ContactMode::NIE, ContactMode::TAK)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == ContactMode::TAK ? "_TAK" : "_NIE");
                         });

struct SolverRun {
  ResultSet results;
  RecordingObserver seen;
  SolverReport report;
};

// Gives each run its own results and observer, so two runs passed to ExpectSameRun share neither.
SolverRun Solve(const DataSet& data) {
  SolverRun run;
  run.report = SolveThermalModel(data, run.results, run.seen);
  return run;
}

// Uses exact equality, not a tolerance: an input that plays no part must not change even the
// rounding. A NaN in a compared number fails as well, since it differs from itself.
void ExpectSameRun(const SolverRun& a, const SolverRun& b) {
  EXPECT_EQ(a.report.passes, b.report.passes);
  EXPECT_EQ(a.seen.centreShown, b.seen.centreShown);
  EXPECT_EQ(a.results.temperatureProfile.values, b.results.temperatureProfile.values);
  EXPECT_EQ(a.results.centreTemperature, b.results.centreTemperature);
  EXPECT_EQ(a.results.contactResistance, b.results.contactResistance);
  EXPECT_EQ(a.results.contactTemperature, b.results.contactTemperature);
}

TEST(ThermalSolver, ScreenEmissivityChangesNothing) {
  for (const ContactMode contact : {ContactMode::NIE, ContactMode::TAK}) {
    PathValues other = WorkedExample();
    other.eE = 0.01;
    ExpectSameRun(Solve(MakeData(WorkedExample(), contact)), Solve(MakeData(other, contact)));
  }
}

TEST(ThermalSolver, HardnessAndForceChangeNothingWithoutAContact) {
  PathValues other = WorkedExample();
  // Both values enter through the contact resistance, as in Rk of the single-element formula, so
  // with NIE they have nothing to act on.
  other.H = 1e7;
  other.F = 1;
  ExpectSameRun(Solve(MakeData(WorkedExample(), ContactMode::NIE)),
                Solve(MakeData(other, ContactMode::NIE)));
}

// The first new centre temperature is compared with Tc, not with the
// starting estimate 2 Tc.
TEST(ThermalSolver, ConvergesAfterOnePassWhenTheFirstValueLiesNearTc) {
  PathValues v = WorkedExample();
  v.A = v.B = v.C = {0.1, 1e-8, 400, 0.8, 0.004, 1};
  // With Tc equal to Te and a current of 1 the path hardly heats, so pass 1 lands within 0.0002 of
  // 300. Measured from the estimate of 600 the change would be 300, and another pass would follow.
  v.Tc = v.Te = 300;
  v.I = 1;
  const SolverRun run = Solve(MakeData(v, ContactMode::NIE));
  EXPECT_EQ(run.report.outcome, SolverOutcome::Converged);
  EXPECT_EQ(run.report.passes, 1);
  EXPECT_THAT(run.seen.centreShown, testing::ElementsAre(600.0));
  EXPECT_NEAR(run.results.centreTemperature, 300, 0.0002);
}

TEST(ThermalSolver, ContactValuesOfAnEarlierRunSurviveARunWithoutContact) {
  ResultSet results;
  RecordingObserver seen;
  SolveThermalModel(MakeData(WorkedExample(), ContactMode::TAK), results, seen);
  const double Rk = results.contactResistance, Tk = results.contactTemperature;
  SolveThermalModel(MakeData(WorkedExample(), ContactMode::NIE), results, seen);
  EXPECT_EQ(results.contactResistance, Rk);
  EXPECT_EQ(results.contactTemperature, Tk);
  ExpectShown(results.centreTemperature, 361.397, 3);
}

// A failed run reports how it ended and leaves the results of the run
// before it untouched.
class FailedRunTest : public testing::Test {
 protected:
  // The first run uses TAK so that the contact fields hold computed values too. Clearing seen_
  // afterwards leaves just the calls of the failing run to be counted.
  void SetUp() override {
    SolveThermalModel(MakeData(WorkedExample(), ContactMode::TAK), results_, seen_);
    before_ = results_;
    seen_ = {};
  }
  // Also requires that the failed run showed no profile value and signalled no end.
  void ExpectResultsUntouched() {
    EXPECT_EQ(results_.temperatureProfile.values, before_.temperatureProfile.values);
    EXPECT_EQ(results_.centreTemperature, before_.centreTemperature);
    EXPECT_EQ(results_.maxTemperature, before_.maxTemperature);
    EXPECT_EQ(results_.contactResistance, before_.contactResistance);
    EXPECT_EQ(results_.contactTemperature, before_.contactTemperature);
    EXPECT_TRUE(seen_.profileShown.empty());
    EXPECT_EQ(seen_.ends, 0);
  }
  ResultSet results_, before_;
  RecordingObserver seen_;
};

// Values far outside the accepted ranges take the real type past its range.
TEST_F(FailedRunTest, NonFiniteValueStopsTheIteration) {
  PathValues v = WorkedExample();
  // The square, 1e320, exceeds the largest double, about 1.8e308, and becomes infinite in the
  // first pass.
  v.I = 1e160;
  const SolverReport report = SolveThermalModel(MakeData(v, ContactMode::TAK), results_, seen_);
  EXPECT_EQ(report.outcome, SolverOutcome::NonFinite);
  EXPECT_EQ(report.passes, 1);
  EXPECT_THAT(seen_.centreShown, testing::ElementsAre(700.0));
  // The failing pass is counted in the report but ends before the keyboard is polled.
  EXPECT_EQ(seen_.polls, 0);
  ExpectResultsUntouched();
}

// Inside the accepted ranges: a thin, long, poorly conducting path with a
// large current heats up pass after pass until the transfer sums leave the
// range of the real type.
TEST_F(FailedRunTest, RunawayInsideTheAcceptedRangesIsReported) {
  const ElementValues el{0.002, 5e-7, 50, 0.8, 0.008, 2};
  const PathValues v{el, el, el, 0.3, 0.4, 0.5, 350, 320, 500};
  const SolverReport report = SolveThermalModel(MakeData(v, ContactMode::NIE), results_, seen_);
  EXPECT_EQ(report.outcome, SolverOutcome::NonFinite);
  ASSERT_GE(seen_.centreShown.size(), 3u);
  EXPECT_TRUE(std::is_sorted(seen_.centreShown.begin(), seen_.centreShown.end()));
  EXPECT_GT(seen_.centreShown.back(), 5000);
  ExpectResultsUntouched();
}

TEST_F(FailedRunTest, PassCapEndsAnUnsettledIteration) {
  const SolverReport report =
      SolveThermalModel(MakeData(WorkedExample(), ContactMode::NIE), results_, seen_, 3);
  EXPECT_EQ(report.outcome, SolverOutcome::PassCapReached);
  EXPECT_EQ(report.passes, 3);
  EXPECT_EQ(seen_.polls, 3);
  ExpectResultsUntouched();
}

TEST(ThermalSolver, PassCapAllowsTheLastNeededPass) {
  RecordingObserver seen;
  ResultSet results;
  const DataSet data = MakeData(WorkedExample(), ContactMode::NIE);
  // The cap equals the five passes needed, so convergence in the last one has to win over the cap.
  EXPECT_EQ(SolveThermalModel(data, results, seen, 5).outcome, SolverOutcome::Converged);
}

// Thin, long, poorly conducting elements: the literal profile formulas
// lose every digit (the last point came out 336.28 K, or the whole profile
// flat at the centre temperature); the profile must be the model's exact
// solution.
class ThinLongPathTest : public testing::TestWithParam<double> {};

TEST_P(ThinLongPathTest, ProfileAgreesWithA113BitEvaluation) {
  const PathValues v = support::ThinLongPath(GetParam());
  const support::QuadResult reference = support::QuadReferenceSolve(v, false);
  ASSERT_TRUE(reference.converged);
  const SolverRun run = Solve(MakeData(v, ContactMode::NIE));
  ASSERT_EQ(run.report.outcome, SolverOutcome::Converged);
  // Equal pass counts mean that both results come from the same step of the iteration, which the
  // tight tolerances below rely on.
  EXPECT_EQ(run.report.passes, reference.passes);
  EXPECT_NEAR(run.results.centreTemperature, static_cast<double>(reference.centre), 1e-9);
  for (int j = 1; j <= 51; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(run.results.temperatureProfile.At(j),
                static_cast<double>(reference.profile[static_cast<std::size_t>(j - 1)]), 1e-8);
  }
  EXPECT_NEAR(run.results.temperatureProfile.At(51), 350, 1e-9);
  // Rejects a profile that is flat at one temperature, where the maximum and the last point would
  // be equal.
  EXPECT_GT(run.results.maxTemperature, run.results.temperatureProfile.At(51));
}

INSTANTIATE_TEST_SUITE_P(Conductivities, ThinLongPathTest, testing::Values(17.0, 15.0));

}  // namespace
}  // namespace kalidrox
