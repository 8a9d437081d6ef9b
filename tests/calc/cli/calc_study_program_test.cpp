/*
 * Checks the two study modes of the calculator program: --solve, which looks for the value of one
 * input at which a temperature meets a limit, and --sensitivity, which ranks the inputs by their
 * effect. Each test runs the program on the worked example through RunCalc and examines status,
 * output and messages. Solved values are fed back through --set into ordinary runs, so a crossing
 * is checked against the plain computation and not just against stored text. A solve ends with 0
 * when it finds a value, 1 when the limit is not met in the range, 2 when the request is refused
 * and 3 when part of the range cannot be computed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "calc/program_run.h"
#include "calc/worked_example.h"

namespace kalidrox {
namespace {

using support::CalcRun;
using support::kWorkedExample;
using support::Lines;
using support::RunCalc;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Json = nlohmann::ordered_json;

// A limit on the maximum stays as it was, but the contact then stands
// above it: the solve says so, and a limit on the hottest point holds both.
TEST(CalcStudy, SolvesForTheRatedCurrentAndWarnsWhenTheContactIsHotter) {
  const std::string hotter =
      "at I = 2806.88397417505 the contact stands at 378.14 K, above the limit of 378 K; "
      "--limit hottest=378 holds the contact to it too";
  // A warning does not change the status: the limit on the maximum is met, although the contact is
  // 0.14 K above it.
  const CalcRun run = RunCalc({"--solve", "I", "--limit", "max=378", "-"}, kWorkedExample);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.err, "kalidrox-calc: warning: " + hotter + "\n");
  // The whole report is compared, including the count of 18 computations, so a change to the way
  // the solve searches its range shows up here even if the answer stays the same.
  EXPECT_EQ(run.out,
            "Solved for:           I from 1 to 4000 [A]\n"
            "Limit:                maximum temperature = 378 K\n"
            "At the ends:          350.00 K at I = 1, 408.91 K at I = 4000\n"
            "Computations:         18\n"
            "\n"
            "I at the limit:       2806.88397417505 [A]\n"
            "Hottest temperature:   378.14 [K]\n"
            "Maximum temperature:   378.00 [K]\n"
            "Contact temperature:   378.14 [K]\n"
            "Contact resistance:      0.003184 [mΩ]\n"
            "Passes:               6\n"
            "Warning:              " +
                hotter + "\n");

  // Feeds the printed answer back as input. Its 15 digits and the point make 16 characters, the
  // longest text an entry may have, so the answer can be pasted into a data file unchanged.
  const Json single =
      Json::parse(RunCalc({"--set", "I=2806.88397417505", "-f", "json", "-"}, kWorkedExample).out);
  // The tolerance covers the rounding of the current to 15 digits.
  EXPECT_NEAR(single["maxTemperature"].get<double>(), 378, 1e-6);

  // The same crossing in every format.
  const std::vector<std::string> csv =
      Lines(RunCalc({"--solve", "I", "--limit", "max=378", "-f", "csv", "-"}, kWorkedExample).out);
  // The heading and one row per crossing. Unlike a sweep, these rows have no status or message
  // column.
  ASSERT_EQ(csv.size(), 2u);
  EXPECT_EQ(csv[0],
            "I,hottestTemperature,maxTemperature,contactTemperature,centreTemperature,"
            "contactResistanceMilliohms,passes");
  std::string expected = "2806.88397417505";
  for (const char* member : {"hottestTemperature", "maxTemperature", "contactTemperature",
                             "centreTemperature", "contactResistanceMilliohms", "passes"}) {
    expected += "," + single[member].dump();
  }
  // Exact equality, not closeness: the row must hold the results for the current as printed, the
  // same as a run started with that text.
  EXPECT_EQ(csv[1], expected);
  const Json json = Json::parse(
      RunCalc({"--solve", "I", "--limit", "max=378", "-f", "json", "-"}, kWorkedExample).out);
  EXPECT_EQ(json["status"], "solved");
  EXPECT_EQ(json["exitStatus"], 0);
  // In JSON the message drops the program's name but keeps the word "warning:".
  EXPECT_EQ(json["messages"], Json::array({"warning: " + hotter}));
  EXPECT_EQ(json["solve"]["symbol"], "I");
  EXPECT_EQ(json["solve"]["quantity"], "max");
  EXPECT_EQ(json["crossings"].size(), 1u);
  // The crossing is also given as text, which keeps its digits for use with --set.
  EXPECT_EQ(json["crossings"][0]["text"], "2806.88397417505");
  EXPECT_EQ(json["crossings"][0]["maxTemperature"], single["maxTemperature"]);
}

TEST(CalcStudy, RatesByTheHottestPointWhateverItIs) {
  const Json solve = Json::parse(
      RunCalc({"--solve", "I", "--limit", "hottest=378", "-f", "json", "-"}, kWorkedExample).out);
  EXPECT_EQ(solve["status"], "solved");
  // No warning this time: a limit on the hottest point already includes the contact.
  EXPECT_EQ(solve["messages"], Json::array());
  ASSERT_EQ(solve["crossings"].size(), 1u);
  const std::string current = solve["crossings"][0]["text"];
  const Json single =
      Json::parse(RunCalc({"--set", "I=" + current, "-f", "json", "-"}, kWorkedExample).out);
  // With the contact the hotter, the hottest point is the contact's.
  EXPECT_NEAR(single["hottestTemperature"].get<double>(), 378, 1e-6);
  EXPECT_EQ(single["hottestTemperature"], single["contactTemperature"]);
  EXPECT_LT(single["maxTemperature"].get<double>(), 378);
  // Keeping the contact at 378 K costs some current, so the answer lies below the one found for
  // the limit on the maximum.
  EXPECT_LT(std::stod(current), 2806.88397417505);

  // Without a contact the hottest point is the maximum.
  const Json without = Json::parse(
      RunCalc({"--solve", "I", "--limit", "hottest=378", "--set", "contact=NIE", "-f", "json", "-"},
              kWorkedExample)
          .out);
  const Json max = Json::parse(
      RunCalc({"--solve", "I", "--limit", "max=378", "--set", "contact=NIE", "-f", "json", "-"},
              kWorkedExample)
          .out);
  // Whole crossings are compared, value and results alike, since both quantities name the same
  // temperature once the contact is gone.
  EXPECT_EQ(without["crossings"], max["crossings"]);
}

TEST(CalcStudy, TellsWhyASolveFoundNoSingleAnswer) {
  // Even at 4000 A the maximum is 408.91 K, far below 1000 K. The message gives the temperatures
  // at both ends so that the user can see how far off the limit is.
  const support::CalcRun notReached =
      RunCalc({"--solve", "I", "--limit", "max=1000", "-"}, kWorkedExample);
  EXPECT_EQ(notReached.exitStatus, 1);
  EXPECT_EQ(notReached.err,
            "kalidrox-calc: the maximum temperature stays below 1000 K for I from 1 to 4000 "
            "(350.00 K at I = 1, 408.91 K at I = 4000)\n");
  EXPECT_THAT(notReached.out,
              HasSubstr("\nI at the limit:       none: the limit is not reached\n"));

  // The opposite failure: the contact is above 280 K throughout the accepted range of Tc, which
  // starts at 273 K. The status text tells this apart from a limit that is never reached, as both
  // end with 1.
  const CalcRun exceeded =
      RunCalc({"--solve", "Tc", "--limit", "contact=280", "-f", "json", "-"}, kWorkedExample);
  EXPECT_EQ(exceeded.exitStatus, 1);
  EXPECT_EQ(Json::parse(exceeded.out)["status"], "exceeded");

  // The maximum need not rise or fall steadily with an input. Here dA meets the limit at two
  // values, which counts as success; the message points out the ambiguity and the CSV has a
  // heading and two rows.
  const CalcRun several = RunCalc({"--solve", "dA", "--limit", "max=632.5", "--set", "H=1e7",
                                   "--set", "I=300", "--set", "dB=0.005", "-f", "csv", "-"},
                                  kWorkedExample);
  EXPECT_EQ(several.exitStatus, 0);
  EXPECT_THAT(several.err, HasSubstr("meets 632.5 K at 2 values of dA"));
  EXPECT_EQ(Lines(several.out).size(), 3u);

  // These entries describe a path that overflows well inside the range of I.
  std::vector<std::string> thin = {"--solve", "I", "--limit", "max=378"};
  for (const char* entry : {"dA=0.001", "dB=0.001", "dC=0.001", "h1=0.1", "h2=0.3", "h3=0.5",
                            "pA=10", "pB=10", "pC=10", "eA=0.8", "eB=0.8", "eC=0.8"}) {
    // Each entry needs its own --set in front of it.
    thin.insert(thin.end(), {"--set", entry});
  }
  thin.push_back("-");
  const CalcRun cut = RunCalc(thin, kWorkedExample);
  // The crossing at about 6.71 A is found and printed, yet the status is 3, because the part from
  // about 530.6 A upwards was not examined and could hide another one.
  EXPECT_EQ(cut.exitStatus, 3);
  EXPECT_THAT(cut.err, StartsWith("kalidrox-calc: I from 530.614066790039 to 4000 cannot be "
                                  "computed: the computation overflowed"));
  EXPECT_THAT(cut.out, HasSubstr("\nNot computed:         I from 530.614066790039 to 4000 "
                                 "(overflow)\n"));
  EXPECT_THAT(cut.out, HasSubstr("\nI at the limit:       6.71429387448871 [A]\n"));
}

TEST(CalcStudy, WritesTheSensitivityTableRankedBySize) {
  const CalcRun run = RunCalc({"--sensitivity", "-"}, kWorkedExample);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_THAT(run.err, IsEmpty());
  const std::vector<std::string> lines = Lines(run.out);
  // Eight lines of summary and one heading come before the 26 inputs, so the first ranked row is
  // lines[9].
  ASSERT_EQ(lines.size(), 9u + 26u);
  EXPECT_EQ(lines[0], "Hottest temperature:   363.89 [K]");
  EXPECT_EQ(lines[1], "Maximum temperature:   363.82 [K]");
  EXPECT_EQ(lines[8], "input  value            max T [K]  contact T [K]  difference");
  EXPECT_EQ(lines[9], "Tc     350                 352.79         352.79  central");
  // The ranking goes by size without regard to sign: dB with -39.02 stands second, ahead of
  // smaller positive entries.
  EXPECT_EQ(lines[10], "dB     0.03                -39.02         -39.02  central");
  // kC sits on its lower bound of 1.0, so there is no accepted value below it to difference with,
  // and the step is taken upwards alone.
  EXPECT_THAT(run.out, HasSubstr("\nkC     1.0                   1.46           1.46  one-sided "
                                 "above (lower bound)\n"));

  const std::vector<std::string> csv = Lines(
      RunCalc({"--sensitivity", "-f", "csv", "--set", "contact=NIE", "-"}, kWorkedExample).out);
  // Without a contact two inputs drop out, 24 rows instead of 26, and the heading has no contact
  // column.
  ASSERT_EQ(csv.size(), 1u + 24u);
  EXPECT_EQ(csv[0], "symbol,value,maxTemperatureElasticity,difference");
  EXPECT_THAT(csv[1], StartsWith("Tc,350,350.18"));

  const Json json = Json::parse(RunCalc({"--sensitivity", "-f", "json", "-"}, kWorkedExample).out);
  EXPECT_EQ(json["status"], "computed");
  EXPECT_EQ(json["inputs"].size(), 26u);
  EXPECT_EQ(json["inputs"][0]["symbol"], "Tc");
  EXPECT_EQ(json["inputs"][0]["difference"], "central");
}

TEST(CalcStudy, RefusesWhatCannotBeSolvedOrDifferencedWithStatus2) {
  // The cases mix two kinds of refusal: options that exclude or require one another, and studies
  // whose symbol, limit or data is unusable. H is refused only because contact=NIE is set with it,
  // while eE has no part even with the contact. An empty text, as in "dB=", counts as a missing
  // entry, not as zero.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--solve", "X", "--limit", "max=378"}, "--solve \"X\": unknown symbol"},
      {{"--solve", "H", "--limit", "max=378", "--set", "contact=NIE"},
       "H (Brinell hardness of the contact material) takes no part in the computation"},
      {{"--solve", "eE", "--limit", "max=378"}, "takes no part in the computation"},
      {{"--solve", "I", "--limit", "max=hot"}, "the limit \"hot\" is not a number"},
      {{"--solve", "I", "--limit", "max=378", "--set", "dB="}, "dB is missing"},
      {{"--sensitivity", "--set", "Tc=900"}, "Tc = \"900\" is out of range"},
      {{"--solve", "I"}, "--solve requires --limit"},
      {{"--limit", "max=378"}, "--limit requires --solve"},
      {{"--solve", "I", "--limit", "max=378", "--sensitivity"}, "--solve excludes --sensitivity"},
      {{"--solve", "I", "--limit", "max=378", "--sweep", "I=1:2:2"}, "--sweep excludes --solve"},
      {{"--sensitivity", "--sweep-log", "I=1:2:2"}, "--sweep-log excludes --sensitivity"},
      {{"--solve", "I", "--limit", "max=378", "--chart", "i.svg"}, "--solve excludes --chart"},
      {{"--sensitivity", "--chart", "i.svg"}, "--sensitivity excludes --chart"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    // The data source is the same for all cases, so it is appended here instead of being repeated
    // in the table.
    arguments.push_back("-");
    const CalcRun run = RunCalc(arguments, kWorkedExample);
    EXPECT_EQ(run.exitStatus, 2) << c.message;
    EXPECT_THAT(run.err, HasSubstr(c.message));
    EXPECT_THAT(run.out, IsEmpty()) << c.message;
  }
  // With JSON the refusal also reaches standard output, as a document with its own status.
  const Json refused = Json::parse(
      RunCalc({"--solve", "X", "--limit", "max=378", "-f", "json", "-"}, kWorkedExample).out);
  EXPECT_EQ(refused["status"], "input error");
  EXPECT_EQ(refused["exitStatus"], 2);
}

TEST(CalcStudy, HelpTellsHowToSolveAndDifference) {
  const CalcRun help = RunCalc({"--help"});
  // The help has to mention status 1, which a solve without an answer returns, and the advice to
  // rate by the hottest point, whose reason the first two tests show.
  for (const char* part :
       {"--solve SYMBOL", "--limit QUANTITY=VALUE", "--sensitivity", "SOLVE AND SENSITIVITY",
        "1 --solve found no value", "kalidrox-calc --solve I --limit hottest=378 chamber.dat",
        "rate by hottest"}) {
    EXPECT_THAT(help.out, HasSubstr(part));
  }
}

}  // namespace
}  // namespace kalidrox
