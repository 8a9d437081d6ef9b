#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "calc/program_run.h"
#include "calc/runaway_path.h"
#include "calc/worked_example.h"
#include "support/svg_drawing.h"

namespace kalidrox {
namespace {

using support::ReadSvg;
using support::SvgDrawing;
using support::SvgPoint;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using support::kWorkedExample;
using ::testing::Pair;
using support::CalcRun;
using support::RunawayPath;
using support::RunCalc;
using ::testing::SizeIs;

// The x,T rows of the profile CSV.
std::vector<std::pair<double, double>> CsvPoints(const std::string& csv) {
  std::vector<std::pair<double, double>> points;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    const std::size_t comma = line.find(',');
    points.emplace_back(std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1)));
  }
  return points;
}

TEST(ChartProgram, DrawsTheWorkedExampleProfileBesideTheUsualOutput) {
  const CalcRun run =
      RunCalc({"--chart", "chamber.svg", "--format", "csv", "-"}, kWorkedExample);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_THAT(run.err, IsEmpty());
  EXPECT_EQ(run.out, RunCalc({"--format", "csv", "-"}, kWorkedExample).out);
  ASSERT_THAT(run.files, ElementsAre(Pair("chamber.svg", ::testing::_)));

  const std::optional<SvgDrawing> drawing = ReadSvg(run.files.at("chamber.svg"));
  ASSERT_TRUE(drawing);
  const auto x = support::XAxisScale(*drawing);
  const auto y = support::YAxisScale(*drawing);
  ASSERT_TRUE(x && y);
  const std::vector<std::pair<double, double>> profile = CsvPoints(run.out);
  const std::vector<SvgPoint>& line = drawing->LongestPolyline();
  ASSERT_THAT(profile, SizeIs(51));
  ASSERT_THAT(line, SizeIs(51));
  for (std::size_t j = 0; j < line.size(); ++j) {
    EXPECT_NEAR(x->ValueAt(line[j].x), profile[j].first, 1e-4) << j;
    EXPECT_NEAR(y->ValueAt(line[j].y), profile[j].second, 2e-3) << j;
  }
  for (const char* text : {"x [m]", "T [K]", "maximum 363.82 K", "contact 363.89 K", "A", "B", "C",
                           "Configuration: length class 3, picture 13, with a contact",
                           "I = 2000 A, Tc = 350 K, Te = 320 K"}) {
    EXPECT_TRUE(drawing->HasText(text)) << text;
  }
}

TEST(ChartProgram, WritesPdfAndPngByTheirNames) {
  const CalcRun run = RunCalc({"--chart", "p.PDF", "-"}, kWorkedExample);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.out, RunCalc({"-"}, kWorkedExample).out);
  ASSERT_TRUE(run.files.contains("p.PDF"));
  EXPECT_EQ(run.files.at("p.PDF").substr(0, 5), "%PDF-");

  const CalcRun png = RunCalc({"--chart", "p.png", "--set", "contact=NIE", "-"}, kWorkedExample);
  EXPECT_EQ(png.exitStatus, 0);
  ASSERT_TRUE(png.files.contains("p.png"));
  const std::string& bytes = png.files.at("p.png");
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // Width and height in the header: 1000 x 700.
  EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\x03\xe8\0\0\x02\xbc", 8));
}

TEST(ChartProgram, LeavesTheFailedValuesOfASweepOutAndListsThem) {
  const CalcRun run =
      RunCalc(RunawayPath({"--sweep", "I=100:500:9", "--chart", "current.svg"}), kWorkedExample);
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
                           "Without a contact; Tc = 350 K, Te = 320 K"}) {
    EXPECT_TRUE(drawing->HasText(text)) << text;
  }
}

TEST(ChartProgram, RefusesAChartItCannotWriteBeforeComputing) {
  const std::pair<const char*, const char*> cases[] = {
      {"chart.gif", "--chart \"chart.gif\": the file name must end in .svg, .pdf or .png"},
      {"out.svg", "--chart \"out.svg\": is a directory"},
      {"missing/chart.svg",
       "--chart \"missing/chart.svg\": no file can be written in missing: No such file or "
       "directory"},
      {"notes.txt/chart.png",
       "--chart \"notes.txt/chart.png\": no file can be written in notes.txt: Not a directory"},
  };
  for (const auto& [target, message] : cases) {
    for (const char* format : {"report", "json"}) {
      const CalcRun run =
          RunCalc({"--chart", target, "--format", format, "chamber.dat"}, {},
                  {{"chamber.dat", kWorkedExample}, {"out.svg/", ""}, {"notes.txt", "notes"}});
      EXPECT_EQ(run.exitStatus, 2) << target;
      EXPECT_EQ(run.err, std::string("kalidrox-calc: ") + message + "\n");
      EXPECT_THAT(run.out, IsEmpty()) << target;
      EXPECT_THAT(run.files, ElementsAre(Pair("chamber.dat", kWorkedExample),
                                         Pair("notes.txt", "notes"), Pair("out.svg/", "")))
          << target;
    }
  }
}

TEST(ChartProgram, WritesNoChartWhenThereIsNothingToDraw) {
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
  for (const char* part : {"--chart FILE", ".svg, .pdf or .png", "kalidrox-calc --chart"}) {
    EXPECT_THAT(help.out, HasSubstr(part));
  }
}

}  // namespace
}  // namespace kalidrox
