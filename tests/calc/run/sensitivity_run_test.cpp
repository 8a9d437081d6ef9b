/*
 * Checks how strongly each input moves the maximum and contact temperatures, per unit change of
 * the input's logarithm. RunSensitivity makes a base run, probes the inputs around their values
 * and returns them ranked by size. The tests recompute the slopes from separate single runs, and
 * check the signs, the number of computations and the kind of difference used at a bound. Failures
 * are covered at two levels: a failed probe costs one input its figure, while a failed base run
 * leaves no inputs at all.
 */
#include "calc/run/sensitivity_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "calc/read/parameter_symbols.h"
#include "calc/run/sweep_plan.h"
#include "calc/run/sweep_run.h"
#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

using support::WorkedExampleInput;
using ::testing::IsEmpty;

std::string SymbolOf(int field) { return std::string(Parameter(field).symbol); }

// Searches by field because the list is ordered by size. The reference points into the run, which
// must outlive it, and the fallback to the first element needs a list that is not empty.
const InputSensitivity& Of(const SensitivityRun& run, int field) {
  for (const InputSensitivity& input : run.inputs) {
    if (input.field == field) return input;
  }
  ADD_FAILURE() << "no sensitivity for " << SymbolOf(field);
  return run.inputs.front();
}

// The single run with entry `field` set to `value` by --set.
SweepRow RunWith(CalcInput input, int field, double value) {
  ProblemList problems;
  // The input came by value, so the entry changes this copy and the caller's input stays as it
  // was.
  ApplyEntry(input, SymbolOf(field), EntryTextFor(value), {{}, 0, "--set"}, true, problems);
  return RowOfRun(input, field);
}

// dT/d(ln x) from single runs, by the difference `from` to `to`.
SensitivityTemperatures Difference(const CalcInput& input, int field, double from, double to) {
  const SweepRow low = RunWith(input, field, from);
  const SweepRow high = RunWith(input, field, to);
  // Uses the values the runs report, not `from` and `to`, since an entry passes through text and
  // may come out slightly different.
  const double du = std::log(high.value) - std::log(low.value);
  return {(high.maxTemperature - low.maxTemperature) / du,
          (high.contactTemperature - low.contactTemperature) / du};
}

TEST(SensitivityRun, AgreesWithDifferencesOfADifferentStep) {
  for (const char* contact : {"TAK", "NIE"}) {
    SCOPED_TRACE(contact);
    const CalcInput input = WorkedExampleInput({{"contact", contact}});
    const SensitivityRun run = RunSensitivity(input);
    ASSERT_EQ(run.status, CalcStatus::Computed);
    for (const InputSensitivity& sensitivity : run.inputs) {
      const std::string symbol = SymbolOf(sensitivity.field);
      ASSERT_TRUE(sensitivity.elasticity.has_value()) << symbol;
      // kC = 1 lies at its lower bound: the test's difference starts there.
      const double x = sensitivity.value;
      // A central difference here spans 2 * 0.002 in ln x. The one-sided one goes up by only a
      // tenth of that, 0.0002, because its error shrinks with the step itself and not with its
      // square.
      constexpr double h = 0.002;
      const SensitivityTemperatures expected =
          sensitivity.difference == DifferenceKind::Central
              ? Difference(input, sensitivity.field, x * std::exp(-h), x * std::exp(h))
              : Difference(input, sensitivity.field, x, x * std::exp(h / 10));
      EXPECT_NEAR(sensitivity.elasticity->maxTemperature, expected.maxTemperature, 0.01) << symbol;
      EXPECT_NEAR(sensitivity.elasticity->contactTemperature, expected.contactTemperature, 0.01)
          << symbol;
    }
  }
}

TEST(SensitivityRun, TakesEveryInputThatTakesPartRankedBySize) {
  struct Case {
    const char* contact;
    std::size_t inputs;
  };
  for (const Case& c : {Case{"TAK", 26}, Case{"NIE", 24}}) {
    const SensitivityRun run = RunSensitivity(WorkedExampleInput({{"contact", c.contact}}));
    ASSERT_EQ(run.inputs.size(), c.inputs) << c.contact;
    // One base run and two probes per input: 53 computations for 26 inputs, 49 for 24. An input at
    // a bound also costs two, both on its open side.
    EXPECT_EQ(run.computations, 1 + 2 * static_cast<int>(c.inputs));
    for (const InputSensitivity& input : run.inputs) {
      EXPECT_NE(input.field, field::eE);
      if (c.inputs == 24) {
        // The two inputs fewer without a contact are these, which enter only through the contact.
        EXPECT_TRUE(input.field != field::H && input.field != field::F);
      }
    }
    // An input ranks by the larger of its two magnitudes, so -6 for one temperature outranks 4 for
    // the other. Dereferencing is fine only because each input has a figure in this example.
    const auto size = [](const InputSensitivity& s) {
      return std::max(std::abs(s.elasticity->maxTemperature),
                      std::abs(s.elasticity->contactTemperature));
    };
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < run.inputs.size(); ++i) {
      EXPECT_GE(size(run.inputs[i]), size(run.inputs[i + 1])) << i;
    }
  }
}

// Checks directions only, so it still holds when the worked example's figures shift. A sign error
// in a difference would fail here even if the ranking stayed right.
TEST(SensitivityRun, SignsFollowThePhysics) {
  const SensitivityRun run = RunSensitivity(WorkedExampleInput());
  // More current heats, a thicker element cools, more force cools the
  // contact, a hotter outlet or screen heats, a brighter surface cools.
  EXPECT_GT(Of(run, field::I).elasticity->maxTemperature, 0);
  EXPECT_GT(Of(run, field::I).elasticity->contactTemperature, 0);
  EXPECT_LT(Of(run, field::dA).elasticity->maxTemperature, 0);
  EXPECT_LT(Of(run, field::dB).elasticity->maxTemperature, 0);
  EXPECT_LT(Of(run, field::F).elasticity->contactTemperature, 0);
  EXPECT_GT(Of(run, field::Tc).elasticity->maxTemperature, 0);
  EXPECT_GT(Of(run, field::Te).elasticity->maxTemperature, 0);
  EXPECT_LT(Of(run, field::eA).elasticity->maxTemperature, 0);
}

TEST(SensitivityRun, InputsAtABoundAreDifferencedFromInside) {
  // kC = 1 is its lower bound; h2 = h3 bounds h2 from above and h3 from below.
  const SensitivityRun run = RunSensitivity(WorkedExampleInput({{"h2", "0.3"}}));
  EXPECT_EQ(Of(run, field::kC).difference, DifferenceKind::Forward);
  EXPECT_EQ(Of(run, field::h2).difference, DifferenceKind::Backward);
  EXPECT_EQ(Of(run, field::h3).difference, DifferenceKind::Forward);
  EXPECT_EQ(Of(run, field::I).difference, DifferenceKind::Central);

  // Here the neighbouring values close in on the input from both sides, leaving no room to vary
  // it. It goes to the end of the ranking without a figure, and the run still counts as computed
  // because nothing failed.
  const SensitivityRun single = RunSensitivity(WorkedExampleInput({{"h1", "0.3"}, {"h2", "0.3"}}));
  EXPECT_EQ(Of(single, field::h2).difference, DifferenceKind::None);
  EXPECT_FALSE(Of(single, field::h2).elasticity.has_value());
  EXPECT_EQ(single.inputs.back().field, field::h2);
  EXPECT_EQ(single.status, CalcStatus::Computed);
}

TEST(SensitivityRun, AFailedRunLeavesItsInputWithoutAFigure) {
  // 530 A computes; 1.005 times that overflows.
  const SensitivityRun run = RunSensitivity(WorkedExampleInput([] {
    support::Sets sets = support::kThinPath;
    sets.emplace_back("I", "530");
    return sets;
  }()));
  // The base run must succeed first, otherwise there would be no inputs to look up.
  ASSERT_EQ(run.base.status, CalcStatus::Computed);
  const InputSensitivity& current = Of(run, field::I);
  EXPECT_FALSE(current.elasticity.has_value());
  // The value kept is that of the probe that failed, one step above 530 and roughly 532.65, so the
  // message can name it.
  EXPECT_NEAR(*current.failedValue, 530 * std::exp(kSensitivityStep), 1e-9);
  EXPECT_THAT(run.messages, ::testing::Contains(::testing::StartsWith("I = 532.65")));
  // The failure of a single probe shows in the status of the whole run, although the base run was
  // computed.
  EXPECT_EQ(run.status, CalcStatus::NonFinite);

  const SensitivityRun failedBase = RunSensitivity(WorkedExampleInput([] {
    support::Sets sets = support::kThinPath;
    sets.emplace_back("I", "600");
    return sets;
  }()));
  EXPECT_EQ(failedBase.status, CalcStatus::NonFinite);
  // Without base temperatures no input is varied, so the base run's own message is the only one.
  EXPECT_THAT(failedBase.inputs, IsEmpty());
  EXPECT_THAT(failedBase.messages, ::testing::ElementsAre(::testing::HasSubstr("overflowed")));
}

}  // namespace
}  // namespace kalidrox
