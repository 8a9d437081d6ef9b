#include "calc/run/tolerance_run.h"

#include <gtest/gtest.h>

#include <array>

#include "calc/run/calculation.h"
#include "calc/run/sweep_plan.h"
#include "calc/run/varied_entry.h"
#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

using support::WorkedExampleInput;

ToleranceRequest Request(const std::vector<std::string>& tolerances, long long samples,
                         const std::string& limit = {},
                         const CalcInput& input = WorkedExampleInput()) {
  const ToleranceRequestReading reading =
      ReadToleranceRequest(tolerances, samples, limit, PrepareCalculation(input).data);
  EXPECT_FALSE(reading.problem) << reading.problem->message;
  return *reading.request;
}

// The hottest temperature of a single run with the current `current`.
double HottestAtCurrent(double current) {
  const Calculation run =
      Calculate(WithEntry(WorkedExampleInput(), field::I, EntryTextFor(current), "--set"), false);
  EXPECT_EQ(run.status, CalcStatus::Computed);
  return HottestTemperature(run.results, run.data.contact);
}

TEST(ToleranceRunTest, ZeroTolerancesGiveTheSingleRunWithoutSpread) {
  const ToleranceRun run =
      RunTolerance(WorkedExampleInput(), Request({"dA=±0", "rA=±0%", "F=+-0:normal"}, 64), 4);
  const double single = HottestAtCurrent(2000);
  EXPECT_EQ(run.computed, 64);
  EXPECT_EQ(run.hottest.mean.value, single);
  EXPECT_EQ(run.hottest.standardDeviation.value, 0);
  for (const Estimate& percentile : run.hottest.percentiles) {
    EXPECT_EQ(percentile.value, single);
    EXPECT_EQ(percentile.error, 0);
  }
  for (const InputVarianceShare& share : run.shares) EXPECT_EQ(share.share, 0);
}

// The hottest temperature rises with the current, so its percentiles are
// those of single runs at the current's percentiles, which a uniform
// tolerance puts at 1900 + 200 q (within 1 / 4096 of the band, some 0.002 K).
TEST(ToleranceRunTest, CurrentOnlyPercentilesMatchSingleRuns) {
  const ToleranceRun run = RunTolerance(WorkedExampleInput(), Request({"I=±100"}, 4096), 4);
  for (std::size_t i = 0; i < kSpreadPercents.size(); ++i) {
    const double current = 1900 + 200 * kSpreadPercents[i] / 100;
    EXPECT_NEAR(run.hottest.percentiles[i].value, HottestAtCurrent(current), 0.005)
        << kSpreadPercents[i] << " %";
  }
  ASSERT_EQ(run.shares.size(), 1u);
  EXPECT_GT(run.shares[0].share, 0.99);
}

// Three quarters of a uniform current band lie below 2050 A.
TEST(ToleranceRunTest, ShareAboveALimitOfKnownAnswer) {
  const double limit = HottestAtCurrent(2050);
  const ToleranceRun run = RunTolerance(
      WorkedExampleInput(), Request({"I=±100"}, 4096, "hottest=" + EntryTextFor(limit)), 4);
  ASSERT_TRUE(run.aboveLimit);
  EXPECT_NEAR(run.aboveLimit->value, 0.25, 0.002);
  EXPECT_LT(run.aboveLimit->lower, 0.25);
  EXPECT_GT(run.aboveLimit->upper, 0.25);
  EXPECT_LT(run.aboveLimit->upper - run.aboveLimit->lower, 0.05);
}

TEST(ToleranceRunTest, SameResultsOnOneAndManyThreads) {
  const ToleranceRequest request = Request({"dA=±0.0005", "I=±5%", "h1=±0.001"}, 1000);
  const ToleranceRun one = RunTolerance(WorkedExampleInput(), request, 1);
  const ToleranceRun many = RunTolerance(WorkedExampleInput(), request, 7);
  EXPECT_EQ(one.samples.values, many.samples.values);
  EXPECT_EQ(one.samples.hottestTemperature, many.samples.hottestTemperature);
  EXPECT_EQ(one.hottest.mean.value, many.hottest.mean.value);
  EXPECT_EQ(one.hottest.percentiles[4].error, many.hottest.percentiles[4].error);
  EXPECT_EQ(one.shares[0].share, many.shares[0].share);
}

void ExpectSameSpread(const Spread& run, const Spread& column, const char* what) {
  const auto same = [&](const Estimate& a, const Estimate& b) {
    EXPECT_EQ(a.value, b.value) << what;
    EXPECT_EQ(a.error, b.error) << what;
  };
  same(run.mean, column.mean);
  same(run.standardDeviation, column.standardDeviation);
  for (std::size_t i = 0; i < kSpreadPercents.size(); ++i) {
    same(run.percentiles[i], column.percentiles[i]);
  }
}

// The figures are gathered while the samples come, and a temperature
// equal to the hottest in every sample takes the hottest's: each must
// still be that of its own column, also for the centre's, which without a
// contact is the hottest only where the thin far element is not thinner
// still, and with failed samples in between.
TEST(ToleranceRunTest, EachTemperaturesFiguresAreThoseOfItsColumn) {
  const CalcInput input =
      WithEntry(WorkedExampleInput(ContactMode::NIE), field::dC, "0.015", "--set");
  const ToleranceRun run =
      RunTolerance(input, Request({"dC=±0.005", "h2=±0.12"}, 800, {}, input), 4);
  const ToleranceSamples& samples = run.samples;
  std::array<std::vector<double>, 3> all;
  std::array<std::vector<std::vector<double>>, 3> perReplicate;
  for (auto& replicates : perReplicate) replicates.resize(kToleranceReplicates);
  long long centreIsHottest = 0;
  for (std::size_t s = 0; s < samples.Count(); ++s) {
    if (samples.status[s] != CalcStatus::Computed) continue;
    const double values[] = {samples.hottestTemperature[s], samples.maxTemperature[s],
                             samples.headlineTemperature[s]};
    for (std::size_t q = 0; q < all.size(); ++q) {
      all[q].push_back(values[q]);
      perReplicate[q][s % kToleranceReplicates].push_back(values[q]);
    }
    centreIsHottest += values[2] == values[0];
  }
  ASSERT_GT(centreIsHottest, 0);
  ASSERT_LT(centreIsHottest, run.computed);
  ASSERT_GT(run.failures.size(), 0u);
  ExpectSameSpread(run.hottest, SpreadOf(all[0], perReplicate[0]), "hottest");
  ExpectSameSpread(run.maximum, SpreadOf(all[1], perReplicate[1]), "maximum");
  ExpectSameSpread(run.headline, SpreadOf(all[2], perReplicate[2]), "centre");
}

// h1 = 0.04 and h2 = 0.15: a band on h2 that reaches below h1 makes
// samples whose dimensions are out of order; they are counted, not run.
TEST(ToleranceRunTest, CountsTheFailedSamplesByReason) {
  const ToleranceRun run = RunTolerance(WorkedExampleInput(), Request({"h2=±0.12"}, 800), 4);
  ASSERT_EQ(run.failures.size(), 1u);
  EXPECT_EQ(run.failures[0].status, CalcStatus::InputError);
  EXPECT_NEAR(static_cast<double>(run.failures[0].count), 800 * 0.01 / 0.24, 2);
  EXPECT_EQ(run.computed + run.failures[0].count, 800);
  EXPECT_NE(run.failures[0].firstReason.find("h2"), std::string::npos);
}

TEST(ToleranceRequestTest, RefusesWhatItCannotDo) {
  const struct {
    std::vector<std::string> tolerances;
    ContactMode contact;
    std::string limit;
    const char* says;
  } cases[] = {
      {{"eE=±0.01"}, ContactMode::TAK, "", "eE changes no result"},
      {{"F=±10%"}, ContactMode::NIE, "", "only with a contact"},
      {{"I=±10"}, ContactMode::TAK, "max=400", "hottest=VALUE"},
      {{"dA=±0.06"}, ContactMode::TAK, "", "refused, not clipped"},
      {{"I=10"}, ContactMode::TAK, "", "starts with ±"},
      {{"I=±10:cauchy"}, ContactMode::TAK, "", "uniform or normal"},
      {{"I=±-1"}, ContactMode::TAK, "", "0 or more"},
      {{"I=±1", "I=±2"}, ContactMode::TAK, "", "has a tolerance already"},
      {{"Q=±1"}, ContactMode::TAK, "", "there is no symbol"},
  };
  for (const auto& c : cases) {
    const ToleranceRequestReading reading = ReadToleranceRequest(
        c.tolerances, 100, c.limit, PrepareCalculation(WorkedExampleInput(c.contact)).data);
    ASSERT_TRUE(reading.problem) << c.says;
    EXPECT_NE(reading.problem->message.find(c.says), std::string::npos) << reading.problem->message;
  }
}

}  // namespace
}  // namespace kalidrox
