#include "physics/full_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "physics/path_grid.h"
#include "thermal/contact_model.h"
#include "thermal/thermal_solver.h"
#include "thermal/thermal_test_data.h"

namespace kalidrox {
namespace {

constexpr double kCeiling = 3700;

FullModelSolution Solve(const FullPathModel& model) {
  return SolveFullModel(model, FullModelSettings{kCeiling});
}

// One copper element cut into three: without radiation and with a
// resistivity that does not change with the temperature the heat balance is
// p S T'' = -q, whose solution is a parabola (and a straight line of the
// contact's heat on top).
FullPathModel UniformPath(bool withContact) {
  const FullPathElement el{0.1, 0.01, 1.75e-8, 390, 1e-12, 0, 1.1};
  FullPathModel model;
  model.elements = {el, el, el};
  model.outletTemperature = 350;
  model.screenTemperature = 320;
  model.current = 1500;
  model.withContact = withContact;
  model.hardness = 1e9;
  model.force = 500;
  return model;
}

TEST(FullModelTest, UniformPathWithoutRadiationGivesTheExactParabola) {
  for (const bool withContact : {false, true}) {
    SCOPED_TRACE(withContact ? "with a contact" : "without a contact");
    const FullPathModel model = UniformPath(withContact);
    const FullPathElement& el = model.elements[0];
    const double section = std::numbers::pi * el.diameter * el.diameter / 4;
    const double conductance = el.conductivity * section;
    const double I = model.current;
    const double q = I * I * el.skinEffect * el.resistivity / section;  // W/m
    const double halfContactHeat =
        withContact ? ContactResistance(el.resistivity, model.hardness, model.force) * I * I / 2
                    : 0;
    const double h3 = 0.3;
    const auto exact = [&](double x) {
      return model.outletTemperature + q * (h3 * h3 - x * x) / (2 * conductance) +
             halfContactHeat * (h3 - x) / conductance;
    };

    const FullModelSolution solution = Solve(model);
    ASSERT_EQ(solution.outcome, FullModelOutcome::Solved);
    for (int j = 1; j <= kProfilePoints; ++j) {
      const double x = h3 * (j - 1) / (kProfilePoints - 1);
      EXPECT_NEAR(solution.profile.At(j), exact(x), 0.001) << "at x = " << x;
    }
    EXPECT_NEAR(solution.hottest, withContact ? solution.contactTemperature : exact(0), 0.001);
    EXPECT_GT(exact(0) - model.outletTemperature, 10);  // a case that is not trivial
  }
}

FullPathModel WorkedModel(ContactMode contact) {
  return FullPathModelOf(support::MakeData(support::WorkedExample(), contact));
}

// The elements of the worked example differ in diameter; with different
// conductivities as well, the heat flow p S dT/dx keeps on through each joint
// while the slope itself jumps by the ratio of the p S.
TEST(FullModelTest, HeatFlowIsContinuousAtTheJoints) {
  FullPathModel model = WorkedModel(ContactMode::TAK);
  model.elements[1].conductivity = 150;
  const FullModelSolution solution = Solve(model);
  ASSERT_EQ(solution.outcome, FullModelOutcome::Solved);
  const std::vector<double>& x = solution.positions;
  const std::vector<double>& t = solution.temperatures;
  const auto conductance = [&](int e) {
    const FullPathElement& el = model.elements[static_cast<std::size_t>(e)];
    return el.conductivity * std::numbers::pi * el.diameter * el.diameter / 4;
  };
  int joints = 0;
  for (std::size_t i = 2; i + 2 < x.size(); ++i) {
    for (int e = 0; e < 2; ++e) {
      const double joint = model.elements[0].length + (e == 1 ? model.elements[1].length : 0);
      if (std::abs(x[i] - joint) > 1e-12) continue;
      ++joints;
      // One-sided differences of second order, from the nodes of one element.
      const double slopeBefore = (3 * t[i] - 4 * t[i - 1] + t[i - 2]) / (x[i] - x[i - 2]);
      const double slopeAfter = (-3 * t[i] + 4 * t[i + 1] - t[i + 2]) / (x[i + 2] - x[i]);
      const double flowBefore = conductance(e) * slopeBefore;
      const double flowAfter = conductance(e + 1) * slopeAfter;
      EXPECT_NEAR(flowAfter / flowBefore, 1, 0.002) << "at the joint x = " << joint;
      EXPECT_GT(std::abs(slopeAfter / slopeBefore - 1), 0.1) << "at the joint x = " << joint;
    }
  }
  EXPECT_EQ(joints, 2);
}

// The closed form linearises the radiation around each element's saturation
// temperature, above the path's own, and so cools the path a little more
// than the fourth power does; on the worked example made uniform the two
// differ by some 10 % of the rise above the outlet.
TEST(FullModelTest, UniformWorkedExampleAgreesWithTheClosedForm) {
  for (const ContactMode contact : {ContactMode::NIE, ContactMode::TAK}) {
    support::PathValues v = support::WorkedExample();
    v.B.d = v.C.d = v.A.d;
    const DataSet data = support::MakeData(v, contact);
    ResultSet closed;
    SilentObserver silent;
    ASSERT_EQ(SolveThermalModel(data, closed, silent).outcome, SolverOutcome::Converged);
    const FullModelSolution full = Solve(FullPathModelOf(data));
    ASSERT_EQ(full.outcome, FullModelOutcome::Solved);
    EXPECT_LT(full.discretisationError, 0.001);
    const double rise = closed.centreTemperature - data.Value(field::Tc);
    for (int j = 1; j <= kProfilePoints; ++j) {
      EXPECT_NEAR(full.profile.At(j), closed.temperatureProfile.At(j), 0.12 * rise) << j;
    }
    EXPECT_DOUBLE_EQ(full.profile.At(kProfilePoints), data.Value(field::Tc));
  }
}

// Element B of the worked example is thinner than A, so its current heats it
// more, and without a contact heat flows from B into A. The closed form
// carries the slope across the joint, which makes that flow SA / SB times
// larger in A than it leaves B, a source the full problem does not have:
// there the centre is cooler.
TEST(FullModelTest, WorkedExampleCarriesMoreHeatThroughTheThinnerElement) {
  const DataSet data = support::MakeData(support::WorkedExample(), ContactMode::NIE);
  ResultSet closed;
  SilentObserver silent;
  ASSERT_EQ(SolveThermalModel(data, closed, silent).outcome, SolverOutcome::Converged);
  const FullModelSolution full = Solve(FullPathModelOf(data));
  ASSERT_EQ(full.outcome, FullModelOutcome::Solved);
  EXPECT_LT(full.centreTemperature, closed.centreTemperature - 1);
}

// Thin, long and poorly conducting with a large current: the only steady
// state lies where every metal has long melted.
TEST(FullModelTest, RunawayIsReportedAsSuch) {
  const FullPathElement el{0.1, 0.002, 5e-7, 50, 0.8, 0.008, 2};
  FullPathModel model;
  model.elements = {el, el, el};
  model.outletTemperature = 350;
  model.screenTemperature = 320;
  model.current = 2000;
  const FullModelSolution solution = Solve(model);
  EXPECT_EQ(solution.outcome, FullModelOutcome::Runaway);
  EXPECT_GT(solution.hottest, kCeiling);
}

// Each halving of the cells roughly quarters the error of the grid, so the
// change on the last halving bounds the error that is left.
TEST(FullModelTest, RefinesUntilTheHottestTemperatureSettles) {
  FullPathModel model = WorkedModel(ContactMode::NIE);
  model.elements[1].conductivity = 100;  // steeper, so that refining has work to do
  const FullModelSolution fine = Solve(model);
  ASSERT_EQ(fine.outcome, FullModelOutcome::Solved);
  EXPECT_TRUE(fine.refined);
  EXPECT_LT(fine.discretisationError, 0.001);

  FullModelSettings tight{kCeiling};
  tight.refinementTolerance = 1e-7;
  const FullModelSolution finest = SolveFullModel(model, tight);
  ASSERT_TRUE(finest.refined);
  EXPECT_GT(finest.cells, fine.cells);
  EXPECT_LT(std::abs(fine.hottest - finest.hottest), fine.discretisationError);

  FullModelSettings capped{kCeiling};
  capped.refinementTolerance = 1e-12;
  capped.mostCells = 400;
  const FullModelSolution rough = SolveFullModel(model, capped);
  ASSERT_EQ(rough.outcome, FullModelOutcome::Solved);
  EXPECT_FALSE(rough.refined);
  EXPECT_LE(rough.cells, 400);
}

}  // namespace
}  // namespace kalidrox
