/*
 * Checks the search for values at which a computed quantity meets a limit, using cheap formulas in
 * place of a real calculation. A probe gets a value and returns the value it took, with the
 * quantity or with nothing when the computation fails. SearchLimit first scans the range and then
 * refines, so the tests cover crossings, limits that are never met, failing stretches and the
 * number of probes spent. Because a probe may take another value than the one asked for, crossings
 * are judged by the value in the returned probe.
 */
#include "calc/run/limit_solve.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kalidrox {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::Optional;

// A probe of a smooth quantity that every value computes.
LimitProbeFunction Smooth(double (*quantity)(double)) {
  // The value is handed back unchanged, as by an entry that rounds nothing.
  return [quantity](double value) { return LimitProbe{value, quantity(value)}; };
}

double Square(double x) { return x * x; }

// Two crossings of 1 at e^2 and e^4.
double Valley(double x) { return std::pow(std::log(x) - 3, 2); }

MATCHER_P(CrossingNear, value, "") {
  // The tolerance is relative: a root at 2000 may be off by a thousand times as much as one at 2.
  return std::abs(arg.value - value) <= kCrossingTolerance * value;
}

TEST(LimitSearch, FindsTheCrossingOfAMonotonicQuantityWithinTheToleranceAndFewComputations) {
  struct Case {
    double (*quantity)(double);
    double lower, upper, limit, root;
  };
  // The cases take a root in the upper part of the range, one close to its lower end, a falling
  // quantity, and a steep one whose limit exp(400) is about 5e173. Plain differences from the
  // limit are hugely lopsided in the last.
  for (const Case& c :
       {Case{Square, 1, 4000, 4e6, 2000}, Case{Square, 1, 4000, 2, std::sqrt(2.0)},
        Case{[](double x) { return 1 / x; }, 0.001, 0.1, 50, 0.02},
        Case{[](double x) { return std::exp(x); }, 273, 500, std::exp(400.0), 400}}) {
    const LimitSearch search = SearchLimit(Smooth(c.quantity), c.lower, c.upper, c.limit);
    EXPECT_THAT(search.crossings, ElementsAre(CrossingNear(c.root))) << c.root;
    EXPECT_THAT(search.failed, IsEmpty());
    // The count includes the scan, so this bounds the whole cost of an answer.
    EXPECT_LE(search.computations, 30) << c.root;
  }
}

TEST(LimitSearch, ReportsBothEndsWhenTheLimitIsNeverMetInTheRange) {
  // Over 1 to 4000 the square runs from 1 to 16e6, so 0.5 lies below all of it and 2e7 above.
  // Nothing is left to refine and the scan is the whole cost.
  for (const double limit : {0.5, 2e7}) {
    const LimitSearch search = SearchLimit(Smooth(Square), 1, 4000, limit);
    EXPECT_THAT(search.crossings, IsEmpty()) << limit;
    EXPECT_EQ(search.atLower.value, 1);
    EXPECT_THAT(search.atLower.quantity, Optional(1.0));
    EXPECT_EQ(search.atUpper.value, 4000);
    EXPECT_THAT(search.atUpper.quantity, Optional(16e6));
    EXPECT_EQ(search.computations, kLimitScanValues);
  }
}

TEST(LimitSearch, FindsEveryCrossingOfAQuantityThatTurnsInAscendingOrder) {
  // The quantity is 9 at the lower end and about 28 at the upper, both above the limit of 1.
  // Comparing the ends alone would miss both crossings.
  const LimitSearch search = SearchLimit(Smooth(Valley), 1, 4000, 1);
  EXPECT_THAT(search.crossings,
              ElementsAre(CrossingNear(std::exp(2.0)), CrossingNear(std::exp(4.0))));
}

TEST(LimitSearch, AValueThatMeetsTheLimitExactlyIsACrossing) {
  // The limits are the squares of the two ends, 2 and 8. Each must be reported once and as the
  // exact end value, not as a refined neighbour.
  EXPECT_THAT(SearchLimit(Smooth(Square), 2, 8, 4).crossings,
              ElementsAre(Field(&LimitProbe::value, 2.0)));
  EXPECT_THAT(SearchLimit(Smooth(Square), 2, 8, 64).crossings,
              ElementsAre(Field(&LimitProbe::value, 8.0)));
}

TEST(LimitSearch, ARangeOfOneValueIsOneComputation) {
  const LimitSearch search = SearchLimit(Smooth(Square), 3, 3, 9);
  EXPECT_THAT(search.crossings, ElementsAre(Field(&LimitProbe::value, 3.0)));
  // With equal bounds, scanning as usual would only repeat the same computation.
  EXPECT_EQ(search.computations, 1);
}

// x, but the computation fails from `edge` on.
LimitProbeFunction FailingFrom(double edge) {
  return [edge](double value) {
    return value < edge ? LimitProbe{value, value} : LimitProbe{value, std::nullopt};
  };
}

TEST(LimitSearch, BoundsAStretchWhereTheComputationFailsAndSearchesUpToIt) {
  const LimitSearch below = SearchLimit(FailingFrom(530), 1, 4000, 378);
  EXPECT_THAT(below.crossings, ElementsAre(CrossingNear(378)));
  ASSERT_EQ(below.failed.size(), 1u);
  EXPECT_THAT(below.failed[0].from, DoubleNear(530, 530 * kFailureEdgeTolerance));
  // The reported start is a value that did fail, so it may lie slightly above the edge but never
  // below it.
  EXPECT_GE(below.failed[0].from, 530);
  EXPECT_EQ(below.failed[0].to, 4000);
  EXPECT_FALSE(below.atUpper.quantity.has_value());

  // Just under the edge: found, because the edge is bounded before the search.
  EXPECT_THAT(SearchLimit(FailingFrom(530), 1, 4000, 529.9).crossings,
              ElementsAre(CrossingNear(529.9)));
  // The limit 600 would be met only at 600, inside the failing stretch, so there is no crossing to
  // report.
  EXPECT_THAT(SearchLimit(FailingFrom(530), 1, 4000, 600).crossings, IsEmpty());
}

TEST(LimitSearch, AFailureFoundWhileRefiningSplitsTheBracket) {
  // The crossing at 2000 lies in a stretch the scan does not see.
  const LimitProbeFunction probe = [](double value) {
    // The failing stretch is only 2 wide. The values on either side enclose the limit, so
    // refinement runs into it near 2000 and must then bound both of its edges.
    const bool fails = value > 1999 && value < 2001;
    return fails ? LimitProbe{value, std::nullopt} : LimitProbe{value, value};
  };
  const LimitSearch search = SearchLimit(probe, 1, 4000, 2000);
  EXPECT_THAT(search.crossings, IsEmpty());
  ASSERT_EQ(search.failed.size(), 1u);
  EXPECT_THAT(search.failed[0].from, DoubleNear(1999, 1999 * kFailureEdgeTolerance));
  EXPECT_THAT(search.failed[0].to, DoubleNear(2001, 2001 * kFailureEdgeTolerance));
}

TEST(LimitSearch, CrossingsAreValuesTheEntryTookAndAnEntryTooCoarseStillEnds) {
  // An entry that keeps three significant digits.
  const LimitProbeFunction coarse = [](double value) {
    // The scale is the unit of the third digit: for 378.4 it is 10^(2 - 2) = 1, giving 378, and
    // for 3784 it is 10, giving 3780.
    const double scale = std::pow(10.0, std::floor(std::log10(value)) - 2);
    const double taken = std::round(value / scale) * scale;
    return taken < 530 ? LimitProbe{taken, taken * taken} : LimitProbe{taken, std::nullopt};
  };
  // The limit is 142885, between 378 squared, 142884, and 379 squared, 143641. No value the entry
  // can take meets it, so the search must end when its bracket stops shrinking.
  const LimitSearch search = SearchLimit(coarse, 1, 4000, 378.0 * 378.0 + 1);
  ASSERT_EQ(search.crossings.size(), 1u);
  EXPECT_EQ(search.crossings[0].value, 378);
  ASSERT_EQ(search.failed.size(), 1u);
  // Near the edge the entry takes only whole numbers: 529 computes and 530 is the first that
  // fails.
  EXPECT_EQ(search.failed[0].from, 530);
}

}  // namespace
}  // namespace kalidrox
