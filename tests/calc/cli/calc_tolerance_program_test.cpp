/*
 * Runs the built calculator on the worked example and judges it from outside, by exit status,
 * standard output and standard error. Each test hands RunCalc an argument list and the example as
 * standard input, which the final "-" argument goes with. Three outcomes are told apart: status 0
 * with a result, 3 for a thermal runaway, and 2 for a combination of options that is refused. No
 * state passes from one run to the next, so the tests can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "calc/program_run.h"
#include "calc/runaway_path.h"
#include "calc/worked_example.h"

namespace kalidrox {
namespace {

using support::CalcRun;
using support::kWorkedExample;
using support::RunCalc;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Json = nlohmann::ordered_json;

TEST(CalcPhysicsCheck, ReportsBothProfilesAndTheDiscretisationError) {
  const CalcRun run = RunCalc({"--physics-check", "-"}, kWorkedExample);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_THAT(run.err, IsEmpty());
  EXPECT_THAT(run.out, HasSubstr("Hottest [K]:             363.893"));
  EXPECT_THAT(run.out, HasSubstr("Largest difference:"));
  // A second run gives the same check as JSON. Json::parse throws on text that is not JSON, and
  // get<double> throws on a missing key, which operator[] would have added as null; either way the
  // test fails.
  const Json json =
      Json::parse(RunCalc({"--physics-check", "-f", "json", "-"}, kWorkedExample).out);
  EXPECT_EQ(json["fullProblem"]["status"], "solved");
  EXPECT_LT(json["fullProblem"]["discretisationError"].get<double>(), 0.001);
  EXPECT_EQ(json["fullProblem"]["profile"].size(), 51u);
}

TEST(CalcPhysicsCheck, RunawayIsToldNotComputed) {
  const CalcRun run =
      RunCalc(support::RunawayPath({"--physics-check", "--set", "I=2000"}), kWorkedExample);
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_THAT(run.err, HasSubstr("thermal runaway"));
  // The failure must leave standard output empty, so that a script reading it never takes a
  // partial result for a solution.
  EXPECT_THAT(run.out, IsEmpty());
}

TEST(CalcTolerance, SameOutputOnOneAndManyThreads) {
  for (const char* format : {"report", "csv", "json"}) {
    // 512 samples do not divide evenly among 9 threads (9 x 56 = 504, 8 left over), so the
    // comparison also covers unequal shares. The three formats are compared separately because
    // each is written out in its own way.
    const std::vector<std::string> arguments = {"--tolerance", "dA=±0.0002,rA=±5%",
                                                "--tolerance", "F=±10%:normal",
                                                "--limit",     "hottest=364",
                                                "--samples",   "512",
                                                "-f",          format};
    std::vector<std::string> one = arguments, many = arguments;
    one.insert(one.end(), {"-j", "1", "-"});
    many.insert(many.end(), {"-j", "9", "-"});
    const CalcRun first = RunCalc(one, kWorkedExample);
    EXPECT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_EQ(first.out, RunCalc(many, kWorkedExample).out) << format;
  }
}

// The figures --help, the man page and the README quote from the worked
// example.
TEST(CalcTolerance, DocumentedExamplesAreTheProgramsOwnOutput) {
  const CalcRun tolerance =
      RunCalc({"--tolerance", "dA=±0.0002,rA=±5%,F=±10%:normal", "--limit", "hottest=364", "-"},
              kWorkedExample);
  // The strings hold the column blanks and the line end, so a changed width or an added column
  // fails as well as a changed figure.
  EXPECT_THAT(tolerance.out,
              HasSubstr("hottest           363.894    0.106   363.680   363.727   363.894   "
                        "364.066   364.122\n"));
  EXPECT_THAT(tolerance.out, HasSubstr("Above the limit of 364 K: 17.82 % of the samples (95 % "
                                       "interval 17.01 % to 18.67 %)\n"));
  const CalcRun check = RunCalc({"--physics-check", "-"}, kWorkedExample);
  // The last figure is the second less the first: 364.824 - 363.893 = 0.931.
  EXPECT_THAT(check.out, HasSubstr("Hottest [K]:             363.893   364.824     0.931\n"));
  EXPECT_THAT(check.out, HasSubstr("Largest difference:   -1.503 K at x = 0.1500 [m]\n"));
}

TEST(CalcTolerance, RefusesWhatItCannotDo) {
  const struct {
    std::vector<std::string> arguments;
    const char* says;
  } cases[] = {
      {{"--tolerance", "eE=±0.01", "-"}, "eE changes no result"},
      {{"--tolerance", "F=±1%", "--set", "contact=NIE", "-"}, "only with a contact"},
      {{"--tolerance", "Tc=±300", "-"}, "refused, not clipped"},
      {{"--tolerance", "I=±1", "--samples", "3", "-"}, "--samples 3"},
      {{"--limit", "hottest=400", "-"}, "--solve or --tolerance"},
      {{"--samples", "100", "-"}, "--tolerance"},
      {{"--tolerance", "I=±1", "--physics-check", "-"}, "excludes"},
  };
  // A refusal has three parts: status 2, a message that names the cause, and nothing on standard
  // output. The message is matched in part, so its wording around the quoted piece may change.
  for (const auto& c : cases) {
    const CalcRun run = RunCalc(c.arguments, kWorkedExample);
    EXPECT_EQ(run.exitStatus, 2) << c.says;
    EXPECT_THAT(run.err, HasSubstr(c.says));
    EXPECT_THAT(run.out, IsEmpty());
  }
}

}  // namespace
}  // namespace kalidrox
