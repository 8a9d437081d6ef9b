/*
 * These tests cover how a sweep argument of the form SYMBOL=FROM:TO:N becomes a plan, and how a
 * plan yields the value and entry text of each row. Reading gives either a plan or a problem,
 * never both in the cases here. The last test covers the shortening of numbers to texts that fit a
 * form entry.
 */
#include "calc/run/sweep_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "input/data_set.h"

namespace kalidrox {
namespace {

using ::testing::HasSubstr;

TEST(SweepPlan, ReadsSymbolEndsAndCount) {
  const SweepPlanReading reading = ReadSweepPlan("I=1000:3000:21", false);
  ASSERT_TRUE(reading.plan);
  EXPECT_FALSE(reading.problem);
  EXPECT_EQ(reading.plan->field, field::I);
  EXPECT_EQ(reading.plan->from, 1000);
  EXPECT_EQ(reading.plan->to, 3000);
  EXPECT_EQ(reading.plan->count, 21);
  EXPECT_FALSE(reading.plan->logarithmic);

  // One argument checks several freedoms at once: spaces around each part, an exponent (50e-4 is
  // 0.005), a number without a leading zero, a descending range, and a count of one.
  const SweepPlanReading alias = ReadSweepPlan(" aB = 50e-4 : .001 : 1 ", true);
  ASSERT_TRUE(alias.plan);
  EXPECT_EQ(alias.plan->field, field::aB);
  EXPECT_EQ(alias.plan->from, 0.005);
  EXPECT_EQ(alias.plan->to, 0.001);
  EXPECT_TRUE(alias.plan->logarithmic);

  // A bound written with more zeros than a form entry holds is still its number.
  const SweepPlanReading zeros =
      ReadSweepPlan("I=1000.000000000000000000000000000000000000:2000:3", false);
  ASSERT_TRUE(zeros.plan);
  EXPECT_EQ(zeros.plan->from, 1000);
}

TEST(SweepPlan, RefusesWhatCannotBeSwept) {
  // Each message is only a fragment to be found in the full text. The ones that begin with the
  // option also check that it is named --sweep or --sweep-log to match the flag. In "I=1:2:3:4"
  // everything after the second colon counts as N, so the complaint is about the whole number.
  const struct {
    std::string argument;
    bool logarithmic;
    std::string message;
  } cases[] = {
      {"I", false, "--sweep \"I\": expected SYMBOL=FROM:TO:N"},
      {"I=1:2", false, "expected SYMBOL=FROM:TO:N"},
      {"X=1:2:3", false, "unknown symbol \"X\""},
      {"contact=1:2:3", false, "the contact switch cannot be swept"},
      {"I=1,5:2:3", false, "FROM \"1,5\" is not a number"},
      {"I=1:2e99:3", false, "TO \"2e99\" is not a number"},
      {"I=170141183460469231731687303715884105728.000:2:3", false, "FROM \"1701411834"},
      {"I=1:2:0", false, "N \"0\" must be a whole number from 1 to 100000000"},
      {"I=1:2:100000001", false, "must be a whole number"},
      {"I=1:2:3.5", false, "must be a whole number"},
      {"I=1:2:", false, "must be a whole number"},
      {"I=1:2:3:4", false, "must be a whole number"},
      {"I=0:2:3", true, "--sweep-log \"I=0:2:3\": a logarithmic sweep needs FROM and TO above 0"},
      {"I=-1:-2:3", true, "needs FROM and TO above 0"},
      // TO alone at or below 0.
      {"I=1:0:3", true, "--sweep-log \"I=1:0:3\": a logarithmic sweep needs FROM and TO above 0"},
      {"I=1:-2:3", true, "needs FROM and TO above 0"},
  };
  for (const auto& c : cases) {
    const SweepPlanReading reading = ReadSweepPlan(c.argument, c.logarithmic);
    EXPECT_FALSE(reading.plan) << c.argument;
    ASSERT_TRUE(reading.problem) << c.argument;
    EXPECT_EQ(reading.problem->kind, InputProblem::Kind::BadSweep);
    EXPECT_THAT(reading.problem->message, HasSubstr(c.message)) << c.argument;
  }
}

TEST(SweepPlan, SpacesValuesEvenlyOrLogarithmicallyWithExactEnds) {
  // Five rows make four steps, so row 1 is 1000 + 2000 / 4 = 1500.
  SweepPlan linear{field::I, "", 1000, 3000, 5, false};
  EXPECT_EQ(SweepText(linear, 0), "1000");
  EXPECT_EQ(SweepText(linear, 1), "1500");
  EXPECT_EQ(SweepText(linear, 2), "2000");
  EXPECT_EQ(SweepText(linear, 4), "3000");

  // Rows grow by a constant factor: the middle one is 10 * sqrt(1000 / 10) = 100. It may be off by
  // rounding, while both ends must equal FROM and TO exactly.
  SweepPlan logarithmic{field::F, "", 10, 1000, 3, true};
  EXPECT_EQ(SweepValue(logarithmic, 0), 10);
  EXPECT_NEAR(SweepValue(logarithmic, 1), 100, 1e-12);
  EXPECT_EQ(SweepValue(logarithmic, 2), 1000);

  // Binary arithmetic need not land on 0.2 here, but the text of the row must still read "0.2".
  SweepPlan descending{field::h3, "", 0.3, 0.1, 3, false};
  EXPECT_EQ(SweepText(descending, 1), "0.2");
  EXPECT_EQ(SweepValue(descending, 2), 0.1);

  // With one row there are no steps to divide the range into; the row takes FROM, and TO has no
  // effect.
  SweepPlan single{field::I, "", 1234, 5678, 1, false};
  EXPECT_EQ(SweepValue(single, 0), 1234);
}

TEST(SweepPlan, GivesEntryTextsThatFitTheFormAndReadBackClose) {
  // These need more digits than a short text can hold, and the last adds a minus sign and a
  // negative exponent, which take up room as well.
  const double values[] = {0.30000000000000004, 1.7500000000000002e-08, 0.1234567890123456,
                           1.0 / 3.0,           123456789.123456789,    -2.0 / 3.0e7};
  for (double value : values) {
    const std::string text = EntryTextFor(value);
    EXPECT_LE(text.size(), kMaxEntryLength) << text;
    // The tolerance is relative, so the tiny values are held to as many significant digits as the
    // large ones.
    EXPECT_NEAR(std::stod(text), value, std::abs(value) * 1e-9) << text;
  }
  // Rounding noise in the last digits must vanish, and whole numbers must come out without a
  // decimal point.
  EXPECT_EQ(EntryTextFor(0.30000000000000004), "0.3");
  EXPECT_EQ(EntryTextFor(2000), "2000");
  EXPECT_EQ(EntryTextFor(1.75e-8), "1.75e-08");
}

}  // namespace
}  // namespace kalidrox
