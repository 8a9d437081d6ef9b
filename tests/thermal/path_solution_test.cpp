/*
 * Solves a table of paths with SolvePath and checks the stable profile against the conditions that
 * define a solution: centre and outlet temperatures, the slope at the start, and equal temperature
 * and slope at each joint. The literal formulas are then compared with that profile for the cases
 * marked as exact. Two more tests pick cases by index, where the literal formulas lose their
 * digits or the sums overflow.
 */
#include "thermal/path_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "thermal/stable_profile.h"

namespace kalidrox {
namespace {

using Stretch = StableProfile::Stretch;

// The heights are measured from the start of the path, so element B has the length h2 - h1. Tc
// stands last with a default so that a row may leave it out.
struct PathCase {
  std::string name;
  double h1, h2, h3;
  ElementCoefficients A, B, C;
  double Q;
  bool literalExact;
  double Tc = 350;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// The order of the rows matters: tests below use rows 7 and 8 by index, so new rows belong at the
// end.
const std::vector<PathCase>& Cases() {
  static const std::vector<PathCase> cases = {
      {"three elements", 0.04, 0.15, 0.3, {372, 0.45}, {395, 0.62}, {381, 0.51}, 0, true},
      {"three elements, contact", 0.04, 0.15, 0.3, {372, 0.45}, {395, 0.62}, {381, 0.51}, 18, true},
      {"outlet above saturation", 0.1, 0.2, 0.4, {330, 3}, {340, 5}, {335, 4}, 2, true, 420},
      {"no element B", 0.1, 0.1, 0.3, {500, 12}, {450, 9}, {420, 7}, 40, true},
      {"no element C", 0.05, 0.3, 0.3, {500, 12}, {450, 9}, {420, 7}, 40, true},
      {"single element", 0.2, 0.2, 0.2, {700, 20}, {700, 20}, {700, 20}, 5, true},
      {"short thick element A", 0.002, 0.3, 0.5, {360, 0.06}, {600, 30}, {450, 40}, 300, false},
      {"long thin elements", 0.2, 0.35, 0.5, {900, 80}, {700, 60}, {800, 70}, 60, false},
      {"past the range of the transfer sums",
       0.3,
       0.4,
       0.5,
       {5e4, 2000},
       {4e4, 900},
       {3e4, 1500},
       900,
       false},
  };
  return cases;
}

PathSolution Solve(const PathCase& c) {
  return SolvePath(c.h1, c.h2, c.h3, c.Tc, c.A, c.B, c.C, c.Q);
}

struct StretchSpan {
  Stretch stretch;
  double length;
  double decay;
};

std::vector<StretchSpan> NonEmptyStretches(const PathCase& c) {
  std::vector<StretchSpan> spans;
  if (c.h1 > 0) spans.push_back({StableProfile::A, c.h1, c.A.decay});
  if (c.h2 > c.h1) spans.push_back({StableProfile::B, c.h2 - c.h1, c.B.decay});
  if (c.h3 > c.h2) spans.push_back({StableProfile::C, c.h3 - c.h2, c.C.decay});
  return spans;
}

// Second-order one-sided slopes, stepping into the stretch.
double SlopeAtStart(const StableProfile& p, const StretchSpan& s) {
  // The quarter of the length keeps the farthest sample, 2h, inside the stretch. For a decay of
  // 0.06 and a length of 0.002, 1e-4 / 0.06 = 0.0017 is too long and 0.0005 is taken.
  const double h = std::min(1e-4 / s.decay, s.length / 4);
  return (-3 * p.Temperature(s.stretch, 0) + 4 * p.Temperature(s.stretch, h) -
          p.Temperature(s.stretch, 2 * h)) /
         (2 * h);
}
double SlopeAtEnd(const StableProfile& p, const StretchSpan& s) {
  const double h = std::min(1e-4 / s.decay, s.length / 4);
  const double L = s.length;
  return (3 * p.Temperature(s.stretch, L) - 4 * p.Temperature(s.stretch, L - h) +
          p.Temperature(s.stretch, L - 2 * h)) /
         (2 * h);
}

class PathSolutionTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathSolutionTest, StableProfileMeetsTheBoundaryAndJointConditions) {
  const PathCase& c = GetParam();
  const PathSolution s = Solve(c);
  const StableProfile p(s);
  const double scale = std::max({c.A.saturation, c.B.saturation, c.C.saturation, c.Tc, c.Q});

  // Past the range of the transfer sums only the stable form has a value.
  if (std::isfinite(s.centreTemperature)) {
    EXPECT_NEAR(p.CentreTemperature(), s.centreTemperature, 1e-12 * scale);
  }
  EXPECT_NEAR(p.Temperature(StableProfile::C, c.h3 - c.h2), c.Tc, 1e-12 * scale);

  const std::vector<StretchSpan> spans = NonEmptyStretches(c);
  const double slopeScale = scale * c.A.decay;
  // Q enters as a slope: Q = 18 with a decay of 0.45 asks for -8.1 at the start, and Q = 0 for a
  // flat one.
  EXPECT_NEAR(SlopeAtStart(p, spans.front()), -c.Q * c.A.decay, 1e-6 * slopeScale);
  for (std::size_t k = 1; k < spans.size(); ++k) {
    const StretchSpan& left = spans[k - 1];
    const StretchSpan& right = spans[k];
    SCOPED_TRACE(k);
    EXPECT_NEAR(p.Temperature(left.stretch, left.length), p.Temperature(right.stretch, 0),
                1e-12 * scale);
    const double jointScale = scale * std::max(left.decay, right.decay);
    EXPECT_NEAR(SlopeAtEnd(p, left), SlopeAtStart(p, right), 1e-6 * jointScale);
  }
}

TEST_P(PathSolutionTest, LiteralFormulasAgreeWithTheStableFormWhereTheyAreExact) {
  const PathCase& c = GetParam();
  const PathSolution s = Solve(c);
  ASSERT_EQ(LiteralProfileIsExact(s), c.literalExact);
  if (!c.literalExact) return;
  const StableProfile p(s);
  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE(k);
    const double yA = c.h1 * k / 10, yB = (c.h2 - c.h1) * k / 10, yC = (c.h3 - c.h2) * k / 10;
    EXPECT_NEAR(LiteralTemperatureInA(s, yA), p.Temperature(StableProfile::A, yA), 1e-8);
    EXPECT_NEAR(LiteralTemperatureInB(s, yB), p.Temperature(StableProfile::B, yB), 1e-8);
    EXPECT_NEAR(LiteralTemperatureInC(s, yC), p.Temperature(StableProfile::C, yC), 1e-8);
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, PathSolutionTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PathCase>& info) {
                           std::string name = info.param.name;
                           // GoogleTest takes just letters, digits and underscores in a name;
                           // "three elements, contact" becomes "three_elements__contact", and the
                           // results must stay distinct.
                           std::replace_if(
                               name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); },
                               '_');
                           return name;
                         });

// Where the transfer sums are large, the literal outlet formula no longer
// gives back the outlet temperature it was solved for.
TEST(PathSolution, LongElementsNeedTheStableForm) {
  // Decay times length adds up to 16 + 9 + 10.5 = 35.5, and e^35.5 is about 2.6e15, so the sums
  // use up nearly all the sixteen digits of a double.
  const PathCase& c = Cases()[7];
  const PathSolution s = Solve(c);
  EXPECT_FALSE(LiteralProfileIsExact(s));
  EXPECT_GT(std::abs(LiteralTemperatureInC(s, c.h3 - c.h2) - c.Tc), 1e-3);
  EXPECT_NEAR(StableProfile(s).Temperature(StableProfile::C, c.h3 - c.h2), c.Tc, 1e-9);
}

// The solver reports such a pass as out of range instead of going on with
// an undefined centre temperature.
TEST(PathSolution, SumsPastTheRangeLeaveTheCentreTemperatureUndefined) {
  // Here the exponents are 600, 90 and 150: each cosh fits a double, but their product, near
  // e^840, does not.
  const PathCase& c = Cases()[8];
  const PathSolution s = Solve(c);
  EXPECT_FALSE(std::isfinite(s.N1 + s.N2));
  EXPECT_FALSE(std::isfinite(s.centreTemperature));
  EXPECT_FALSE(LiteralProfileIsExact(s));
}

}  // namespace
}  // namespace kalidrox
