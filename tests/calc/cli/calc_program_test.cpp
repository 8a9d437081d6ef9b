/*
 * Runs the calculator program through RunCalc and compares what a user or script would observe:
 * exit status, standard output, standard error and written files. Arguments go in first, then the
 * text for standard input, the data files by name and, where a test needs it, another target for
 * standard output; a CalcRun comes back. Nearly all tests start from kWorkedExample, so line
 * numbers, temperatures and pass counts in the expectations depend on that text. Status 0 stands
 * for a computed result, 2 for refused input or lost output, and 3 for a computation that ran
 * away. JSON output is parsed, so its members are compared by value rather than by layout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "calc/program_run.h"
#include "calc/runaway_path.h"
#include "calc/worked_example.h"

namespace kalidrox {
namespace {

using support::CalcRun;
using support::kWorkedExample;
using support::Lines;
using support::RunawayPath;
using support::RunCalc;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using Json = nlohmann::ordered_json;
using namespace std::string_literals;

// The worked example with one entry line replaced (or removed when `line`
// is empty).
std::string WorkedExampleWith(const std::string& start, const std::string& line) {
  // The text is rebuilt line by line, so a replaced entry keeps its line number and messages such
  // as "(standard input):2:" stay predictable. Removing an entry moves the later ones up by one.
  std::string content;
  for (const std::string& original : Lines(kWorkedExample)) {
    // rfind with position 0 can match at the beginning alone, which makes this a prefix test. The
    // match is on the bare prefix, not on a whole symbol: a start that fits two lines would
    // replace both, so choose one that fits a single entry.
    content += original.rfind(start, 0) == 0 ? (line.empty() ? "" : line + "\n") : original + "\n";
  }
  return content;
}

TEST(CalcProgram, ReportsTheWorkedExampleAsTheResultsScreenShowsIt) {
  // The example is handed over as a file here and its name is the argument; the second run below
  // uses "-" and standard input instead, so both ways in are covered.
  const CalcRun run = RunCalc({"chamber.dat"}, {}, {{"chamber.dat", kWorkedExample}});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_THAT(run.err, IsEmpty());
  const std::vector<std::string> lines = Lines(run.out);
  // An assertion, not an expectation: it ends the test before lines[19] could read past a shorter
  // report, and prints the whole report for diagnosis.
  ASSERT_EQ(lines.size(), 20u) << run.out;
  EXPECT_EQ(lines[0], "Configuration:        length class 3, picture 13, with a contact");
  // The table begins at index 4 with x = 0.00 and advances by 0.03, so 0.27 is nine rows further
  // on, at index 13.
  EXPECT_EQ(lines[4], "│  0.00  │ 363.824 │");
  EXPECT_EQ(lines[13], "│  0.27  │ 352.183 │");
  EXPECT_EQ(lines[17], "Contact temperature:   363.89 [K]");
  EXPECT_EQ(lines[19], "Passes:               5");

  // --set overrides the contact entry of the data without editing it. Taking the contact away
  // changes the profile as well as the summary: at 0.27 the temperature falls from 352.183 to
  // 351.940.
  const CalcRun without = RunCalc({"--set", "contact=NIE", "-"}, kWorkedExample);
  EXPECT_EQ(without.exitStatus, 0);
  EXPECT_THAT(without.out, HasSubstr("\nCentre temperature:    361.40 [K]\n"));
  EXPECT_THAT(without.out, HasSubstr("│  0.27  │ 351.940 │"));
}

TEST(CalcProgram, WritesTheWorkedExampleProfileAsCsv) {
  const CalcRun run = RunCalc({"--format", "csv", "-"}, kWorkedExample);
  EXPECT_EQ(run.exitStatus, 0);
  const std::vector<std::string> lines = Lines(run.out);
  // One heading and 51 points, a finer grid than the report's table and the same number of points
  // as the JSON profile.
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "x,T");
  EXPECT_THAT(lines[1], StartsWith("0,363.8235"));
  // The profile ends at x = 0.3 on exactly 350, the example's Tc. Numbers are written without
  // padding zeros, hence "350" and not "350.000".
  EXPECT_EQ(lines[51], "0.3,350");
}

TEST(CalcProgram, WritesTheWorkedExampleAsJson) {
  const CalcRun run = RunCalc({"-f", "json", "data.txt"}, {}, {{"data.txt", kWorkedExample}});
  EXPECT_EQ(run.exitStatus, 0);
  const Json json = Json::parse(run.out);
  EXPECT_EQ(json["status"], "computed");
  EXPECT_EQ(json["passes"], 5);
  EXPECT_EQ(json["configuration"]["picture"], 13);
  EXPECT_EQ(json["inputs"][0]["origin"], "data.txt:2");
  // The screen member holds text, not a number: the leading blank pads the value to seven
  // characters and belongs to the expectation.
  EXPECT_EQ(json["screen"]["contactTemperature"], " 363.89");
  EXPECT_EQ(json["profile"]["T"].size(), 51u);
  // The CSV and the JSON carry the same numbers.
  const std::vector<std::string> csv = Lines(RunCalc({"-f", "csv", "-"}, kWorkedExample).out);
  // dump() turns the parsed number back into text, so the comparison covers the digits as written,
  // not merely a close value. csv[0] is the heading, which puts x = 0 at csv[1].
  EXPECT_EQ(csv[1], "0," + json["profile"]["T"][0].dump());
}

TEST(CalcProgram, AcceptsLinesEndingInCrLf) {
  std::string crlf;
  for (const std::string& line : Lines(kWorkedExample)) crlf += line + "\r\n";
  const CalcRun run = RunCalc({"-"}, crlf);
  EXPECT_EQ(run.exitStatus, 0);
  // Both runs read standard input, which leaves the line endings as the sole difference. A
  // carriage return kept at the end of a value would turn the entry into bad text.
  EXPECT_EQ(run.out, RunCalc({"-"}, kWorkedExample).out);
}

TEST(CalcProgram, RefusesBadInputWithAMessageAndStatus2) {
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string message;
  } cases[] = {
      {{"nosuch.dat"}, "", "cannot read the data file nosuch.dat: No such file or directory"},
      {{"."}, "", "cannot read the data file .: Is a directory"},
      {{"-"},
       WorkedExampleWith("dA", "dA = 0,05"),
       "(standard input):2: dA = \"0,05\" is not a number (diameter of element A, accepted "
       "0.001 to 0.1 m); the decimal separator is a point"},
      {{"-"},
       WorkedExampleWith("Tc", ""),
       "Tc is missing (path temperature at its outlet from the chamber, accepted 273 to 500 K)"},
      {{"-"},
       WorkedExampleWith("I", "I = 4000.5"),
       ":26: I = \"4000.5\" is out of range (current of the path, accepted 1 to 4000 A)"},
      {{"-"},
       WorkedExampleWith("h2", "h2 = 0.35"),
       "the dimensions must satisfy h1 <= h2 <= h3, found h1 = \"0.04\" ((standard input):3), "
       "h2 = \"0.35\" ((standard input):5), h3 = \"0.3\" ((standard input):7)"},
      {{"-"}, kWorkedExample + "Ic = 3\n", ":30: unknown symbol \"Ic\""},
      {{"-"}, kWorkedExample + "I = 3\n", ":30: I is given again (first on (standard input):26)"},
      {{"-"}, kWorkedExample + "I 3\n", ":30: expected `symbol = text`, found \"I 3\""},
      {{"-"},
       WorkedExampleWith("F", "F = 2000.000000000000"),
       ":29: F = \"2000.000000000000\": the text has 17 characters, at most 16 are accepted"},
      {{"-"},
       kWorkedExample + "contact = 1\n",
       ":30: contact = \"1\": expected TAK (a contact in the centre) or NIE (no contact)"},
      {{"--set", "I", "-"}, kWorkedExample, "--set \"I\": expected SYMBOL=TEXT"},
      {{"--set", "I=x", "-"}, kWorkedExample, "--set \"I=x\": I = \"x\" is not a number"},
      {{"--sweep", "I=1:2", "-"},
       kWorkedExample,
       "--sweep \"I=1:2\": expected SYMBOL=FROM:TO:N, for example I=1000:3000:21"},
      {{"--sweep", "I=1:2:3", "-"},
       WorkedExampleWith("pA", "pA = 9"),
       ":11: pA = \"9\" is out of range"},
  };
  for (const auto& c : cases) {
    // Every case runs in all three formats, because the messages on standard error must not depend
    // on the format while standard output does.
    for (const char* format : {"report", "csv", "json"}) {
      std::vector<std::string> arguments = {"--format", format};
      arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
      const CalcRun run = RunCalc(arguments, c.input);
      EXPECT_EQ(run.exitStatus, 2) << c.message;
      EXPECT_THAT(run.err, HasSubstr("kalidrox-calc: "));
      EXPECT_THAT(run.err, HasSubstr(c.message));
      EXPECT_THAT(run.err, HasSubstr("kalidrox-calc: nothing computed\n"));
      // JSON output stays a complete document even when nothing was computed, so a script can read
      // the reason from it. The report and CSV formats leave standard output empty, so that no
      // partial result can be mistaken for a real one.
      if (std::string(format) == "json") {
        const Json json = Json::parse(run.out);
        EXPECT_EQ(json["exitStatus"], 2);
        EXPECT_EQ(json["status"], "input error");
        EXPECT_THAT(json["messages"].get<std::vector<std::string>>(),
                    Contains(HasSubstr(c.message)));
        // All 27 inputs are listed whatever went wrong, even when the data file could not be read
        // at all.
        EXPECT_EQ(json["inputs"].size(), 27u);
        EXPECT_TRUE(json["check"].contains("focusField"));
      } else {
        EXPECT_THAT(run.out, IsEmpty()) << c.message;
      }
    }
  }
}

TEST(CalcProgram, RefusesABadCommandLineWithStatus2) {
  // These are faults of the command line itself. The data on standard input is the valid worked
  // example, so a refusal cannot come from there.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{}, "kalidrox-calc: DATAFILE is required"},
      {{"--format", "xml", "-"}, "--format: xml not in {report,csv,json}"},
      {{"--frobnicate", "-"}, "The following argument was not expected: --frobnicate"},
      {{"--sweep", "I=1:2:2", "--sweep-log", "I=1:2:2", "-"}, "--sweep excludes --sweep-log"},
      {{"--jobs", "0", "-"}, "--jobs"},
  };
  for (const auto& c : cases) {
    const CalcRun run = RunCalc(c.arguments, kWorkedExample);
    EXPECT_EQ(run.exitStatus, 2) << c.message;
    EXPECT_THAT(run.err, HasSubstr(c.message));
    // This closing hint tells a usage error from a data error: both end with status 2, but bad
    // data closes with "nothing computed" instead.
    EXPECT_THAT(run.err, HasSubstr("Run with --help for more information."));
    EXPECT_THAT(run.out, IsEmpty());
  }
}

TEST(CalcProgram, GivesAnErrorForAnyBytesAndNeverCrashes) {
  // The fixed seed yields the same noise in each run, so a failure can be repeated.
  std::mt19937 random(4);
  std::string noise(1 << 16, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  // The s suffix carries the NUL bytes of the first case into the string. The literals are split
  // after some hex escapes because such an escape takes every hex digit that follows: joined, \xFE
  // would swallow the d and \xB1 the A. The last case has 16777217 bytes, one more than the
  // program accepts.
  const std::string cases[] = {
      "dA = 0.05\0\nh1 = \0\0\0\n"s,
      "\xFF\xFE"
      "d\0A = 0.05\n",
      "dA = \xCE\xB1\xFF\n\xCE\xB1"
      "A = 0.0039\n",
      "dA = " + std::string(1 << 20, '5') + "\n",
      std::string(1 << 20, '\n'),
      std::string(1 << 20, '='),
      noise,
      std::string((1 << 24) + 1, 'x'),
  };
  for (const std::string& input : cases) {
    for (const char* format : {"report", "json"}) {
      const CalcRun run = RunCalc({"--format", format, "-"}, input);
      // Inputs reach 16 MiB, so a failure prints no more than the first 20 characters.
      EXPECT_EQ(run.exitStatus, 2) << input.substr(0, 20);
      EXPECT_THAT(run.err, HasSubstr("nothing computed"));
      if (std::string(format) == "json") {
        // The parser rejects malformed UTF-8, so stray input bytes quoted in a message must not
        // reach the document unaltered.
        EXPECT_NO_THROW(Json::parse(run.out));
      }
    }
  }
  EXPECT_THAT(RunCalc({"-"}, std::string((1 << 24) + 1, 'x')).err,
              HasSubstr("the data file (standard input) is larger than 16777216 bytes"));
  // The noise causes more problems than the program lists, so the line that counts the remainder
  // has to appear.
  EXPECT_THAT(RunCalc({"-"}, noise).err, HasSubstr("... and "));
}

TEST(CalcProgram, SweepsWithRowsThatEqualSingleRuns) {
  // Five values from 1000 to 3000 with both ends included give steps of 500, the list in currents
  // below.
  const CalcRun sweep =
      RunCalc({"--sweep", "I=1000:3000:5", "--format", "csv", "-"}, kWorkedExample);
  EXPECT_EQ(sweep.exitStatus, 0);
  const std::vector<std::string> rows = Lines(sweep.out);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0],
            "I,hottestTemperature,maxTemperature,contactTemperature,centreTemperature,"
            "contactResistanceMilliohms,passes,status,message");
  const char* currents[] = {"1000", "1500", "2000", "2500", "3000"};
  for (int i = 0; i < 5; ++i) {
    const Json single = Json::parse(
        RunCalc({"--set", std::string("I=") + currents[i], "-f", "json", "-"}, kWorkedExample).out);
    // Builds the expected row from a separate JSON run at the same current. The members must
    // follow the order of the heading checked above, and their dumped digits must agree with the
    // row exactly.
    std::string expected = currents[i];
    for (const char* member : {"hottestTemperature", "maxTemperature", "contactTemperature",
                               "centreTemperature", "contactResistanceMilliohms", "passes"}) {
      expected += "," + single[member].dump();
    }
    // Row 0 is the heading, hence the + 1. The trailing comma is the empty message column of a row
    // without a warning or an error.
    EXPECT_EQ(rows[static_cast<std::size_t>(i) + 1], expected + ",\"computed\",") << i;
  }
  // One core or all: the same output.
  EXPECT_EQ(RunCalc({"--sweep", "I=1000:3000:5", "-f", "csv", "-j", "1", "-"}, kWorkedExample).out,
            sweep.out);
}

TEST(CalcProgram, EndsASweepWithTheHighestStatusOfItsRows) {
  // The logarithmic spacing covers a factor of 8 in three steps, so each step doubles: 1000, 2000,
  // 4000, 8000. The last lies above the accepted 4000 A and is refused, while the sweep still
  // prints all rows and ends with 2, the highest status among them.
  const CalcRun run = RunCalc({"--sweep-log", "I=1000:8000:4", "-"}, kWorkedExample);
  EXPECT_EQ(run.exitStatus, 2);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "I                hottest T [K]      max T [K]  contact T [K]  passes");
  EXPECT_EQ(lines[1], "1000                    353.17         353.15         353.17       4");
  EXPECT_THAT(lines[2], StartsWith("2000                    363.89         363.82"));
  EXPECT_THAT(lines[4], StartsWith("8000             input error: --sweep: I = \"8000\" is out"));

  const Json json =
      Json::parse(RunCalc({"--sweep-log", "I=1000:8000:4", "-f", "json", "-"}, kWorkedExample).out);
  EXPECT_EQ(json["rows"].size(), 4u);
  EXPECT_EQ(json["rows"][3]["exitStatus"], 2);
  EXPECT_EQ(json["exitStatus"], 2);

  // The refused row first, the rows after it computed, each in a block of
  // its own: the worst block decides, not the last.
  for (const char* jobs : {"1", "4"}) {
    const CalcRun descending =
        RunCalc({"--sweep-log", "I=8000:1000:4", "-j", jobs, "-"}, kWorkedExample);
    EXPECT_EQ(descending.exitStatus, 2) << jobs << " jobs";
    // Rows keep the order of the sweep, whichever job finishes first. at(1) throws on a short
    // output, which fails the test instead of reading past the end.
    EXPECT_THAT(Lines(descending.out).at(1), StartsWith("8000             input error"));
  }
}

// The temperature runs away until the computation leaves the range of the
// real type.
TEST(CalcProgram, ReportsARunawayWithStatus3) {
  // RunawayPath takes the extra arguments and returns a full argument list for the runaway case.
  // At 500 A the computation fails, whereas the next test shows the same path computed with status
  // 0 at about 106 A.
  std::vector<std::string> arguments = RunawayPath({"--set", "I=500"});
  const CalcRun run = RunCalc(arguments, kWorkedExample);
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_THAT(run.out, IsEmpty());
  EXPECT_THAT(run.err, Not(IsEmpty()));

  // Put in front so that the list built by RunawayPath stays intact. Unlike the report, JSON still
  // writes a document that carries the status.
  arguments.insert(arguments.begin(), {"--format", "json"});
  const Json json = Json::parse(RunCalc(arguments, kWorkedExample).out);
  EXPECT_EQ(json["exitStatus"], 3);
}

// At 106.2 A the path's maximum is 3698.1 K, at 106.3 A 3700.4 K: above
// 3700 K no metal of a path is solid, and a script must not take the
// result for a design.
TEST(CalcProgram, WarnsOfAMaximumTemperatureNoMetalSurvives) {
  const std::string warning =
      "the hottest temperature lies above 3700 K, where every metal of a current path has "
      "melted: the result describes no design";
  for (const char* current : {"I=106.2", "I=106.3"}) {
    SCOPED_TRACE(current);
    const bool above = std::string(current) == "I=106.3";
    const CalcRun report = RunCalc(RunawayPath({"--set", current}), kWorkedExample);
    EXPECT_EQ(report.exitStatus, 0);
    // Comparing the search result with `above` checks both directions: the warning must appear at
    // 106.3 A and must be absent at 106.2 A.
    EXPECT_EQ(report.out.find("\nWarning:              " + warning + "\n") != std::string::npos,
              above);
    EXPECT_EQ(report.err, above ? "kalidrox-calc: warning: " + warning + "\n" : "");
    const CalcRun csv = RunCalc(RunawayPath({"-f", "csv", "--set", current}), kWorkedExample);
    // The CSV run puts the warning on standard error too, with the same text as the report run.
    EXPECT_EQ(csv.err, report.err);
    const Json json =
        Json::parse(RunCalc(RunawayPath({"-f", "json", "--set", current}), kWorkedExample).out);
    // Without a warning the member is left out altogether, not written as an empty array, so
    // scripts have to test for its presence.
    EXPECT_EQ(json.contains("warnings"), above);
    if (above) {
      EXPECT_EQ(json["warnings"], Json::array({warning}));
    }
  }

  const std::vector<std::string> rows =
      Lines(RunCalc(RunawayPath({"-f", "csv", "--sweep", "I=106.2:106.3:2"}), kWorkedExample).out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[1], ::testing::EndsWith(",14,\"computed\","));
  // A warned row keeps the status "computed"; the warning goes into the message column, which is
  // empty in the row before. The 14 is the number of passes.
  EXPECT_THAT(rows[2], ::testing::EndsWith(",14,\"computed\",\"" + warning + "\""));
  const std::vector<std::string> table =
      Lines(RunCalc(RunawayPath({"--sweep", "I=106.2:106.3:2"}), kWorkedExample).out);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1], "106.2                  3698.10        3698.10        3698.10      14");
  EXPECT_EQ(
      table[2],
      "106.3                  3700.42        3700.42        3700.42      14  warning: " + warning);
  const Json sweep = Json::parse(
      RunCalc(RunawayPath({"-f", "json", "--sweep", "I=106.2:106.3:2"}), kWorkedExample).out);
  EXPECT_FALSE(sweep["rows"][0].contains("warnings"));
  EXPECT_EQ(sweep["rows"][1]["warnings"], Json::array({warning}));
  EXPECT_EQ(sweep["exitStatus"], 0);
}

// A 16 MiB file of 8 million bad lines once took gigabytes: a message was
// made for every line before all but 50 were dropped.
TEST(CalcProgram, ListsFiftyProblemsOfAFloodAndCountsTheRest) {
  // Both floods are exactly 16777216 bytes, the largest file accepted: 8388608 lines of 2 bytes
  // and 4194304 lines of 4. The remainder is the bad lines plus 27 missing entries less the 50
  // listed: 8388608 + 27 - 50 = 8388585, and 4194304 + 27 - 50 = 4194281.
  const struct {
    std::string line;
    long long lines;
    std::string more;  // with the 27 missing entries
  } cases[] = {
      {"x\n", 1 << 23, "... and 8388585 more problems"},
      {"x=1\n", 1 << 22, "... and 4194281 more problems"},
  };
  for (const auto& c : cases) {
    std::string flood;
    flood.reserve(c.line.size() * static_cast<std::size_t>(c.lines));
    for (long long i = 0; i < c.lines; ++i) flood += c.line;
    const CalcRun run = RunCalc({"-"}, flood);
    EXPECT_EQ(run.exitStatus, 2);
    const std::vector<std::string> lines = Lines(run.err);
    // 50 problems, the line that counts the rest and the closing line.
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[50], "kalidrox-calc: " + c.more);
    EXPECT_EQ(lines[51], "kalidrox-calc: nothing computed");

    const Json json = Json::parse(RunCalc({"-f", "json", "-"}, flood).out);
    // One fewer than on standard error: the closing "nothing computed" is not among the messages,
    // and the entries lack the program's name in front.
    ASSERT_EQ(json["messages"].size(), 51u);
    EXPECT_EQ(json["messages"][50], c.more);
  }
}

// `kalidrox-calc -f json ... > /dev/full` once ended with 0 and no word: a
// script took the lost results for written ones.
TEST(CalcProgram, EndsWithStatus2AndAMessageWhenTheResultsCannotAllBeWritten) {
  // /dev/full refuses every write with the system's "no space" error; the second text below
  // belongs to a file that reaches its size limit.
  const std::string full =
      "kalidrox-calc: cannot write to standard output: No space left on device\n";
  const std::string cut = "kalidrox-calc: cannot write to standard output: File too large\n";
  // A run added here must produce more than 500 bytes of output, or the limited file below would
  // hold all of it and no write would fail. The run with I=9999 is refused anyway, but its JSON
  // document must still be reported as lost.
  const std::vector<std::vector<std::string>> runs = {
      {"-f", "report", "-"},
      {"-f", "csv", "-"},
      {"-f", "json", "-"},
      {"-f", "report", "--sweep", "I=1:4000:300", "-"},
      {"-f", "csv", "--sweep", "I=1:4000:300", "-"},
      {"-f", "json", "--sweep", "I=1:4000:300", "-"},
      // Once the output is lost the sweep stops rather than compute for hours.
      {"-f", "csv", "--sweep", "I=1:4000:100000000", "-"},
      {"-f", "json", "--set", "I=9999", "-"},
      {"--help"},
  };
  for (const std::vector<std::string>& arguments : runs) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const CalcRun lost = RunCalc(arguments, kWorkedExample, {}, {"/dev/full"});
    EXPECT_EQ(lost.exitStatus, 2);
    // Compared at the end because other messages may come first, as with the refused I=9999.
    EXPECT_THAT(lost.err, ::testing::EndsWith(full));
    // The first write stops short at the limit, the next one fails.
    const CalcRun partial = RunCalc(arguments, kWorkedExample, {}, {"out.txt", 500});
    EXPECT_EQ(partial.exitStatus, 2);
    // Exactly 500 bytes show that the output was cut at the limit, after part of it had been
    // written.
    EXPECT_EQ(partial.files.at("out.txt").size(), 500u);
    EXPECT_THAT(partial.err, ::testing::EndsWith(cut));
  }
}

TEST(CalcProgram, HelpsANewUserAndTellsItsVersion) {
  const CalcRun help = RunCalc({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  // Fragments rather than the whole text, so the help can be reworded as long as these parts
  // remain.
  for (const char* part : {"Usage: kalidrox-calc [OPTIONS] DATAFILE", "--sweep SYMBOL=FROM:TO:N",
                           "αA (aA)", "0.001 to 0.1 m", "contact = NIE", "EXIT STATUS",
                           "EXAMPLE DATA FILE", "kalidrox-calc --sweep"}) {
    EXPECT_THAT(help.out, HasSubstr(part));
  }
  const CalcRun version = RunCalc({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  // KALIDROX_VERSION has to be a string literal macro, since it is joined to its neighbours at
  // compile time.
  EXPECT_EQ(version.out, "kalidrox-calc " KALIDROX_VERSION "\n");
}

}  // namespace
}  // namespace kalidrox
