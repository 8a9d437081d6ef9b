/*
 * Runs the kalidrox-calc program with chart options and checks its exit status, both output
 * streams and the files it leaves. An SVG it wrote is read back into lines, texts and marks, and
 * the scales recovered from its tick labels turn positions into values, so the drawing can be held
 * against the numbers the same run printed. Most tests go through RunCalc, which returns after the
 * program has ended; the signal test uses StartChart instead, because it needs the process id
 * while the program is running. The refusals are checked together with an empty output and an
 * untouched directory, which shows that they came before any computing.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <thread>

#include "calc/chart/drawn_chart.h"
#include "calc/program_run.h"
#include "calc/runaway_path.h"
#include "calc/worked_example.h"
#include "support/svg_drawing.h"
#include "support/temporary_directory.h"

namespace kalidrox {
namespace {

using support::CalcRun;
using support::kWorkedExample;
using support::ReadSvg;
using support::RunawayPath;
using support::RunCalc;
using support::SvgDrawing;
using support::SvgPoint;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::SizeIs;
using ::testing::StartsWith;

// The x,T rows of the profile CSV.
std::vector<std::pair<double, double>> CsvPoints(const std::string& csv) {
  std::vector<std::pair<double, double>> points;
  std::istringstream in(csv);
  std::string line;
  // The header line is read and dropped, so 52 lines of CSV give 51 points.
  std::getline(in, line);
  while (std::getline(in, line)) {
    const std::size_t comma = line.find(',');
    // std::stod stops at the first character that cannot belong to the number, so columns after
    // the second do no harm. A field that does not begin with a number makes it throw, which fails
    // the test.
    points.emplace_back(std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1)));
  }
  return points;
}

TEST(ChartProgram, DrawsTheWorkedExampleProfileBesideTheUsualOutput) {
  const CalcRun run = RunCalc({"--chart", "chamber.svg", "--format", "csv", "-"}, kWorkedExample);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_THAT(run.err, IsEmpty());
  // The chart goes to a file of its own, so standard output must be the same bytes as in a run
  // without --chart.
  EXPECT_EQ(run.out, RunCalc({"--format", "csv", "-"}, kWorkedExample).out);
  // ElementsAre also demands that there is no second file, such as a temporary one left behind.
  ASSERT_THAT(run.files, ElementsAre(Pair("chamber.svg", ::testing::_)));

  const std::optional<SvgDrawing> drawing = ReadSvg(run.files.at("chamber.svg"));
  ASSERT_TRUE(drawing);
  const auto x = support::XAxisScale(*drawing);
  const auto y = support::YAxisScale(*drawing);
  ASSERT_TRUE(x && y);
  const std::vector<std::pair<double, double>> profile = CsvPoints(run.out);
  // The profile is the line with the most points; the frame, the ticks and the key's samples are
  // drawn with fewer.
  const std::vector<SvgPoint>& line = drawing->LongestPolyline();
  // Both sizes are asserted before the loop, because it uses an index into the drawn line for the
  // CSV rows too.
  ASSERT_THAT(profile, SizeIs(51));
  ASSERT_THAT(line, SizeIs(51));
  for (std::size_t j = 0; j < line.size(); ++j) {
    // The CSV gives x in metres and the axis shows millimetres: 0.3 becomes 300. The tolerances
    // leave room for the rounding of coordinates in the SVG.
    EXPECT_NEAR(x->ValueAt(line[j].x), profile[j].first * 1000, 0.05) << j;
    EXPECT_NEAR(y->ValueAt(line[j].y), profile[j].second, 0.01) << j;
  }
  for (const char* text :
       {"x [mm]", "T [K]", "maximum 363.82 K", "contact 363.89 K", "A", "B", "C",
        "With a contact: I = 2000 A, Tc = 350 K, Te = 320 K, F = 2000 N",
        "Dimensions: dA = 50 mm, h1 = 40 mm, dB = 30 mm, h2 = 150 mm, dC = 40 mm, h3 = 300 mm"}) {
    EXPECT_TRUE(drawing->HasText(text)) << text;
  }
}

TEST(ChartProgram, WritesPdfAndPngByTheirNamesAtTheSizeAsked) {
  // The extension in capitals checks that the format is chosen without regard to case, while the
  // file keeps the name as it was given.
  const CalcRun run = RunCalc({"--chart", "p.PDF", "-"}, kWorkedExample);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.out, RunCalc({"-"}, kWorkedExample).out);
  ASSERT_TRUE(run.files.contains("p.PDF"));
  EXPECT_EQ(run.files.at("p.PDF").substr(0, 5), "%PDF-");

  const CalcRun png = RunCalc(
      {"--chart", "p.png", "--chart-size", "800x600", "--set", "contact=NIE", "-"}, kWorkedExample);
  EXPECT_EQ(png.exitStatus, 0);
  ASSERT_TRUE(png.files.contains("p.png"));
  // The eight bytes of the PNG signature. None of them is zero, so the literal is compared at its
  // full length.
  EXPECT_EQ(png.files.at("p.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(support::PngSize(png.files.at("p.png")), std::make_pair(800u, 600u));

  // Both sides lie below the lower limit of 200. The size is refused as a usage error, before a
  // file is made.
  const CalcRun bad = RunCalc({"--chart", "p.png", "--chart-size", "80x60", "-"}, kWorkedExample);
  EXPECT_EQ(bad.exitStatus, 2);
  EXPECT_THAT(bad.err, HasSubstr("WxH expected, each side 200 to 10000: 80x60"));
  EXPECT_THAT(bad.files, IsEmpty());
}

// The script is the SVG's: gnuplot run on it draws the same file.
TEST(ChartProgram, WritesTheScriptThatDrawsTheSameSvg) {
  const CalcRun script = RunCalc({"--chart", "chamber.gp", "-"}, kWorkedExample);
  EXPECT_EQ(script.exitStatus, 0);
  ASSERT_THAT(script.files, ElementsAre(Pair("chamber.gp", HasSubstr("$profile << EOD"))));
  const CalcRun svg = RunCalc({"--chart", "chamber.svg", "-"}, kWorkedExample);
  ASSERT_TRUE(svg.files.contains("chamber.svg"));

  const support::TemporaryDirectory directory;
  directory.Write("chamber.gp", script.files.at("chamber.gp"));
  // The script draws to standard output, hence the redirection. The && keeps gnuplot from running
  // in the wrong directory if cd fails, and the quotes allow a path with spaces.
  const std::string command = "cd '" + directory.Path() + "' && gnuplot chamber.gp > drawn.svg";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The files are compared byte by byte, so a drawing may hold nothing that differs between two
  // runs, such as a time or the path of a directory.
  EXPECT_EQ(directory.Read("drawn.svg"), svg.files.at("chamber.svg"));
}

// LaTeX reports: a .tex and the .pdf it includes, which a LaTeX document
// compiles where TeX is installed.
TEST(ChartProgram, WritesATexPictureThatLatexCompiles) {
  const CalcRun run =
      RunCalc({"--sweep", "aA=0.001:0.008:8", "--chart", "figure.tex", "-"}, kWorkedExample);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  // The files are listed in the order of their names, so the .pdf comes before the .tex.
  ASSERT_THAT(run.files, ElementsAre(Pair("figure.pdf", StartsWith("%PDF-")),
                                     Pair("figure.tex", HasSubstr("\\includegraphics"))));
  // The raised minus and the raised 3 of the unit must arrive as TeX math, one group for each
  // character.
  EXPECT_THAT(run.files.at("figure.tex"), HasSubstr("$^{-}$$^{3}$/K"));
  // The checks above need no TeX and have been made by now. GTEST_SKIP returns from the test, so
  // only the compiling is left out.
  if (std::system("command -v pdflatex > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no pdflatex here";
  }
  const support::TemporaryDirectory directory;
  directory.Write("figure.tex", run.files.at("figure.tex"));
  directory.Write("figure.pdf", run.files.at("figure.pdf"));
  // \input{figure} takes in figure.tex, which in turn includes figure.pdf by name. Both must
  // therefore lie beside the report under the names the program gave them.
  directory.Write("report.tex",
                  "\\documentclass{article}\\usepackage{graphicx}\\usepackage{color}\n"
                  "\\begin{document}\\input{figure}\\end{document}\n");
  // With these two options pdflatex ends with a failure status at the first error; without them it
  // would wait for an answer at the terminal and hang the test.
  const std::string command = "cd '" + directory.Path() +
                              "' && pdflatex -interaction=nonstopmode -halt-on-error report.tex "
                              "> /dev/null 2>&1";
  // The log is read only when the expectation fails, since gtest evaluates the streamed message in
  // that case alone.
  EXPECT_EQ(std::system(command.c_str()), 0) << directory.Read("report.log");
}

TEST(ChartProgram, LeavesTheFailedValuesOfASweepOutAndListsThem) {
  // Nine values from 100 to 500 lie 50 apart. The last one, 500, overflows, so eight are left to
  // draw and the line ends at 450.
  const CalcRun run =
      RunCalc(RunawayPath({"--sweep", "I=100:500:9", "--chart", "current.svg"}), kWorkedExample);
  // Exit status 3 tells that a value could not be computed, and yet the chart is written with the
  // others.
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_THAT(run.out, HasSubstr("\n500              overflow: "));
  ASSERT_TRUE(run.files.contains("current.svg"));
  const std::optional<SvgDrawing> drawing = ReadSvg(run.files.at("current.svg"));
  ASSERT_TRUE(drawing);
  const auto x = support::XAxisScale(*drawing);
  ASSERT_TRUE(x);
  const std::vector<SvgPoint>& line = drawing->LongestPolyline();
  ASSERT_THAT(line, SizeIs(8));
  EXPECT_NEAR(x->ValueAt(line.front().x), 100, 0.1);
  EXPECT_NEAR(x->ValueAt(line.back().x), 450, 0.1);
  for (const char* text : {"I [A]", "Maximum temperature against I",
                           "Left out, not computed: 1 of 9 values: I = 500 (overflow).",
                           "Without a contact: Tc = 350 K, Te = 320 K"}) {
    EXPECT_TRUE(drawing->HasText(text)) << text;
  }
}

TEST(ChartProgram, RefusesAChartItCannotWriteBeforeComputing) {
  // Each target is paired with its message: an unknown extension, a directory in the file's place,
  // a missing parent directory, and a parent that is a plain file.
  const std::pair<const char*, const char*> cases[] = {
      {"chart.gif",
       "--chart \"chart.gif\": the file name must end in .svg, .pdf, .png, .tex or .gp"},
      {"out.svg", "--chart \"out.svg\": is a directory"},
      {"missing/chart.svg",
       "--chart \"missing/chart.svg\": no file can be written in missing: No such file or "
       "directory"},
      {"notes.txt/chart.png",
       "--chart \"notes.txt/chart.png\": no file can be written in notes.txt: Not a directory"},
  };
  for (const auto& [target, message] : cases) {
    // The refusal must not depend on the format of the report: JSON output stays empty as well.
    for (const char* format : {"report", "json"}) {
      const CalcRun run =
          RunCalc({"--chart", target, "--format", format, "chamber.dat"}, {},
                  {{"chamber.dat", kWorkedExample}, {"out.svg/", ""}, {"notes.txt", "notes"}});
      EXPECT_EQ(run.exitStatus, 2) << target;
      EXPECT_EQ(run.err, std::string("kalidrox-calc: ") + message + "\n");
      EXPECT_THAT(run.out, IsEmpty()) << target;
      // The files after the run are those given to it, with the same content: nothing was created,
      // replaced or emptied while the target was tried.
      EXPECT_THAT(run.files, ElementsAre(Pair("chamber.dat", kWorkedExample),
                                         Pair("notes.txt", "notes"), Pair("out.svg/", "")))
          << target;
    }
  }
}

TEST(ChartProgram, WritesNoChartWhenThereIsNothingToDraw) {
  // Here the computation was started and overflowed, which gives exit 3 and a message about the
  // chart. The two cases below are refused as input, with exit 2.
  const CalcRun runaway =
      RunCalc(RunawayPath({"--set", "I=500", "--chart", "runaway.svg"}), kWorkedExample);
  EXPECT_EQ(runaway.exitStatus, 3);
  EXPECT_THAT(runaway.err,
              HasSubstr("kalidrox-calc: --chart \"runaway.svg\": not written, there is no profile "
                        "to draw\n"));
  EXPECT_THAT(runaway.files, IsEmpty());

  const CalcRun refused = RunCalc({"--set", "I=0", "--chart", "c.svg", "-"}, kWorkedExample);
  EXPECT_EQ(refused.exitStatus, 2);
  EXPECT_THAT(refused.err, HasSubstr("nothing computed"));
  EXPECT_THAT(refused.files, IsEmpty());

  // 1000001 is one value more than a drawn sweep may have, so this tests the limit just beyond its
  // edge.
  const CalcRun huge =
      RunCalc({"--sweep", "I=1:4000:1000001", "--chart", "c.svg", "-"}, kWorkedExample);
  EXPECT_EQ(huge.exitStatus, 2);
  EXPECT_EQ(huge.err,
            "kalidrox-calc: --chart: a sweep of more than 1000000 values is not drawn; nothing "
            "computed\n");
  EXPECT_THAT(huge.out, IsEmpty());
  EXPECT_THAT(huge.files, IsEmpty());
}

TEST(ChartProgram, IsExplainedInTheHelp) {
  const CalcRun help = RunCalc({"--help"});
  for (const char* part : {"--chart FILE", ".tex (LaTeX) or .gp", "--chart-size WxH",
                           "--gnuplot PATH", "KALIDROX_GNUPLOT", "kalidrox-calc --chart"}) {
    EXPECT_THAT(help.out, HasSubstr(part));
  }
}

// Copper melts at 1358 K: with that level the rows above it carry the
// warning in every format, and the chart marks exactly their points.
TEST(ChartProgram, WarnsAndMarksExactlyTheRowsAboveTheUsersLevel) {
  const std::vector<std::string> sweep = {"--warn-above", "1358", "--sweep", "dB=0.001:0.01:19"};
  // Every run below shares the sweep and the level and differs only in what is added, so row i of
  // the CSV, the table and the JSON describes the same value. The "-" for standard input goes
  // last.
  const auto run = [&](std::vector<std::string> more) {
    std::vector<std::string> arguments = sweep;
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.push_back("-");
    return RunCalc(arguments, kWorkedExample);
  };
  const std::string warning =
      "the hottest temperature lies above 1358 K, the level of --warn-above";
  const CalcRun csv = run({"-f", "csv", "--chart", "db.svg"});
  ASSERT_EQ(csv.exitStatus, 0) << csv.err;
  std::vector<double> hot;  // mm
  std::vector<std::string> rows = support::Lines(csv.out);
  // A header and 19 rows: from 0.001 to 0.01 m in steps of 0.0005 m.
  ASSERT_THAT(rows, SizeIs(20));
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const double value = std::stod(rows[i]);
    // The number after the first comma is the hottest temperature; std::stod ignores what follows
    // it.
    const double hottest = std::stod(rows[i].substr(rows[i].find(',') + 1));
    // Comparing two truth values catches both a warning that is missing and one too many. The text
    // stands in quotes as the last field of the row.
    EXPECT_EQ(rows[i].ends_with(",\"" + warning + "\""), hottest > 1358) << rows[i];
    if (hottest > 1358) hot.push_back(value * 1000);
  }
  // Between 6 and 18 of the 19 rows must be hot. With none or all of them hot, a chart that marked
  // nothing or everything would pass.
  ASSERT_THAT(hot, SizeIs(::testing::AllOf(::testing::Gt(5u), ::testing::Lt(19u))));

  const std::vector<std::string> table = support::Lines(run({}).out);
  const auto json = nlohmann::json::parse(run({"-f", "json"}).out);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // The hot rows come first, because the temperature falls as dB grows. With 7 hot rows, say,
    // rows 1 to 7 must carry the warning. Row 0 of the CSV and of the table is the header, while
    // the JSON array starts with the first value, hence i - 1 below.
    const bool above = i <= hot.size();
    EXPECT_EQ(table[i].ends_with("  warning: " + warning), above) << table[i];
    EXPECT_EQ(json["rows"][i - 1].contains("warnings"), above) << i;
  }

  const std::optional<SvgDrawing> drawing = ReadSvg(csv.files.at("db.svg"));
  ASSERT_TRUE(drawing);
  const auto x = support::XAxisScale(*drawing);
  ASSERT_TRUE(x);
  std::vector<double> marked;
  for (const support::SvgMarker& mark : support::MarksInFrame(*drawing, ink::kWarning)) {
    // Rounding to 0.1 mm removes the error of the drawn coordinates. The swept values lie 0.5 mm
    // apart, so no two of them fall together.
    marked.push_back(std::round(x->ValueAt(mark.at.x) * 10) / 10);
  }
  EXPECT_EQ(marked, hot);
  EXPECT_TRUE(drawing->HasText("above 1358 K"));
  EXPECT_TRUE(drawing->HasText("dB [mm]"));
}

// Without a gnuplot to run nothing is computed; a script needs none.
TEST(ChartProgram, RefusesBeforeComputingWhenGnuplotIsMissing) {
  const std::string notOnPath =
      "kalidrox-calc: --chart \"c.svg\": gnuplot is not on the PATH; install gnuplot (Debian "
      "package gnuplot-nox) or name the program with --gnuplot PATH or KALIDROX_GNUPLOT\n";
  // The arguments, the variables set for the run, and the whole of standard error expected from
  // it.
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string message;
  };
  const Case cases[] = {
      {{"--chart", "c.svg"}, {"PATH=/nonexistent"}, notOnPath},
      {{"--chart", "c.svg", "--gnuplot", "./none"},
       {},
       "kalidrox-calc: --chart \"c.svg\": cannot run ./none: No such file or directory\n"},
      {{"--chart", "c.svg"},
       {"KALIDROX_GNUPLOT=/nonexistent/gnuplot"},
       "kalidrox-calc: --chart \"c.svg\": cannot run /nonexistent/gnuplot: No such file or "
       "directory\n"},
      {{"--chart", "c.svg", "--gnuplot", "./data.dat"},
       {},
       "kalidrox-calc: --chart \"c.svg\": cannot run ./data.dat: not an executable file\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--format", "json", "data.dat"});
    const CalcRun run = RunCalc(arguments, {}, {{"data.dat", kWorkedExample}}, {}, c.environment);
    EXPECT_EQ(run.exitStatus, 2) << c.message;
    EXPECT_EQ(run.err, c.message);
    EXPECT_THAT(run.out, IsEmpty());
    EXPECT_THAT(run.files, ElementsAre(Pair("data.dat", kWorkedExample)));
  }
  // The same empty PATH as in the first case, but a .gp file is written without running gnuplot.
  const CalcRun script =
      RunCalc({"--chart", "c.gp", "-"}, kWorkedExample, {}, {}, {"PATH=/nonexistent"});
  EXPECT_EQ(script.exitStatus, 0);
  EXPECT_TRUE(script.files.contains("c.gp"));
}

// A chart program that fails, is ended, or ends well having written
// nothing has written no chart: exit 2 with the reason, and no file.
TEST(ChartProgram, TellsAChartThatWasNotDrawnAndLeavesNoFile) {
  const std::pair<std::string, std::string> programs[] = {
      {"/bin/true", "not written: /bin/true wrote nothing"},
      {"/bin/false", "not written: /bin/false ended with status 1"},
  };
  for (const auto& [program, problem] : programs) {
    // The SVG and the PNG are one file each and the LaTeX chart is two, so clearing up is checked
    // for both kinds.
    for (const char* chart : {"c.svg", "c.png", "c.tex"}) {
      const CalcRun run = RunCalc({"--chart", chart, "--gnuplot", program, "-"}, kWorkedExample);
      EXPECT_EQ(run.exitStatus, 2) << program << " " << chart;
      EXPECT_EQ(run.err,
                "kalidrox-calc: --chart \"" + std::string(chart) + "\": " + problem + "\n");
      // The report is complete although the chart failed; the failure shows in the exit status and
      // on standard error.
      EXPECT_EQ(run.out, RunCalc({"-"}, kWorkedExample).out);
      EXPECT_THAT(run.files, IsEmpty()) << program << " " << chart;
    }
  }
  // gnuplot's own message is told.
  const CalcRun broken = RunCalc({"--chart", "c.svg", "--gnuplot", "/bin/sh", "-"}, kWorkedExample);
  EXPECT_EQ(broken.exitStatus, 2);
  EXPECT_THAT(broken.err, StartsWith("kalidrox-calc: --chart \"c.svg\": not written: /bin/sh ended "
                                     "with status "));
  EXPECT_THAT(broken.files, IsEmpty());
}

// A limit on the size of files, as `ulimit -f` sets it, is a write failure
// like a full disk: exit 2 with the message, never the signal, and no part
// of a chart left beside it.
TEST(ChartProgram, UnderAFileSizeLimitEndsWith2AndLeavesNoPartialChart) {
  const std::vector<std::string> sweep = {"--sweep", "I=1:4000:2000", "-f", "csv"};
  // The limits are in bytes. At 0 not even the first byte can be written; the larger ones let a
  // part through before the write fails.
  for (const long long limit : {0LL, 1000LL, 20000LL, 60000LL}) {
    SCOPED_TRACE(limit);
    // 20000 rows take more than 60000 bytes, so the output is too large under each of these
    // limits.
    const CalcRun plain = RunCalc({"--sweep", "I=1:4000:20000", "-f", "csv", "-"}, kWorkedExample,
                                  {}, {"big.csv", limit});
    EXPECT_EQ(plain.exitStatus, 2);
    EXPECT_EQ(plain.err, "kalidrox-calc: cannot write to standard output: File too large\n");

    std::vector<std::string> charted = sweep;
    charted.insert(charted.end(), {"--chart", "c.svg", "-"});
    const CalcRun chart = RunCalc(charted, kWorkedExample, {}, {"out.csv", limit});
    EXPECT_EQ(chart.exitStatus, 2);
    EXPECT_THAT(chart.err, HasSubstr("File too large"));
    // Whether the output or the chart met the limit first, the file that takes standard output
    // must be the only one left.
    ASSERT_THAT(chart.files, SizeIs(1));
    EXPECT_TRUE(chart.files.contains("out.csv"));
  }
  // The output fits and only the chart does not.
  const CalcRun only = RunCalc({"--chart", "c.svg", "-"}, kWorkedExample, {}, {"out.txt", 10000});
  EXPECT_EQ(only.exitStatus, 2);
  EXPECT_THAT(only.err, StartsWith("kalidrox-calc: --chart \"c.svg\": not written: "));
  ASSERT_THAT(only.files, SizeIs(1));
  EXPECT_TRUE(only.files.contains("out.txt"));
}

// kalidrox-calc started with --chart in `directory`, its output thrown
// away, with `scratch` as its TMPDIR.
pid_t StartChart(const std::string& directory, const std::vector<std::string>& arguments,
                 const std::string& scratch) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions are carried out in the order they were added. The change of directory has to come
  // first, because data.dat is opened by a relative name.
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "data.dat", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> all = {KALIDROX_CALC_PROGRAM};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv holds pointers into the strings of `all`, so they are taken after the last insertion: a
  // vector that grows may move its strings. The same holds for `variables` and envp below.
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = {"TMPDIR=" + scratch};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // The inherited TMPDIR is left out. Otherwise the variable would be there twice, and which one
    // counts would depend on the reader.
    if (!std::string_view(*entry).starts_with("TMPDIR=")) variables.emplace_back(*entry);
  }
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t child = -1;
  // posix_spawn does not search the PATH, and it returns the error number itself instead of
  // setting errno.
  const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw std::runtime_error("cannot start kalidrox-calc");
  // The caller must wait for the process with waitpid, or it remains as a zombie.
  return child;
}

// TERM, INT, HUP or even KILL at any moment of a chart's writing leave
// either the whole chart or nothing: no temporary file, no part of one.
// A LaTeX chart is drawn in a scratch directory, which the end signals
// clear too (SIGKILL leaves it, but nothing beside the chart).
TEST(ChartProgram, ASignalDuringTheChartLeavesTheWholeChartOrNothing) {
  using Clock = std::chrono::steady_clock;
  struct Case {
    const char* chart;
    std::vector<std::string> whole;  // the files of a whole chart
  };
  // The names of a whole chart are in alphabetical order, since they are compared with the sorted
  // keys of a map.
  const Case cases[] = {{"c.png", {"c.png"}}, {"c.tex", {"c.pdf", "c.tex"}}};
  for (const Case& c : cases) {
    const std::vector<std::string> arguments = {"--sweep", "I=1:4000:3000", "--chart", c.chart,
                                                "-"};
    // An undisturbed run is timed first. It shows that these arguments succeed, and its duration
    // spreads the signals below over the life of the program.
    const support::TemporaryDirectory timing;
    timing.Write("data.dat", kWorkedExample);
    const Clock::time_point start = Clock::now();
    int status = 0;
    waitpid(StartChart(timing.Path(), arguments, timing.Path()), &status, 0);
    const auto whole = Clock::now() - start;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.chart;

    constexpr int kSteps = 10;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
      for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE(std::string(c.chart) + " " + strsignal(signal) + " at step " +
                     std::to_string(step));
        const support::TemporaryDirectory directory, scratch;
        directory.Write("data.dat", kWorkedExample);
        const pid_t child = StartChart(directory.Path(), arguments, scratch.Path());
        // Step 0 signals at once and step 9 after nine tenths of the measured time. Multiplying
        // before dividing keeps the fraction: a run of 500 ms gets its signal at step 3 after 150
        // ms.
        std::this_thread::sleep_for(whole * step / kSteps);
        // The child may have ended already. Until waitpid collects it its process id is not given
        // to another process, so the signal cannot hit a stranger.
        kill(child, signal);
        waitpid(child, &status, 0);
        std::map<std::string, std::string> files = directory.Contents();
        files.erase("data.dat");
        std::vector<std::string> names;
        for (const auto& [name, content] : files) names.push_back(name);
        // A signal after the chart was put in place (while the report is
        // written) leaves the whole chart; one before it leaves nothing.
        if (!WIFSIGNALED(status) || !names.empty()) {
          EXPECT_EQ(names, c.whole);
        }
        // SIGKILL cannot be caught, so the program has no chance to clear its scratch directory
        // then.
        if (WIFSIGNALED(status) && signal != SIGKILL) {
          EXPECT_THAT(scratch.Contents(), IsEmpty());
        }
      }
    }
  }
}

}  // namespace
}  // namespace kalidrox
