/*
 * Draws profile charts with the gnuplot on the PATH and checks what can be seen in them instead of
 * the text of the script. PeakInB supplies a ready chart, whose fields the tests change before
 * Drawn turns it into an SVG and reads that back. ScalesOf then recovers the axes from the tick
 * labels, so positions of lines, marks and letters can be compared in millimetres and kelvin. PDF
 * and PNG files are checked by their first bytes, their end or their size, not by their content.
 */
#include "calc/chart/profile_chart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/chart/drawn_chart.h"

namespace kalidrox {
namespace {

using support::AxisScale;
using support::DrawnFile;
using support::SvgDrawing;
using support::SvgMarker;
using support::SvgPoint;
using ::testing::ElementsAreArray;
using ::testing::SizeIs;

// A profile with its peak of 360 K at x = 0.1 m, inside element B.
ProfileChart PeakInB() {
  ProfileChart chart;
  chart.h1 = 0.04;
  chart.h2 = 0.15;
  chart.h3 = 0.3;
  // 51 points lie 6 mm apart and the last, j = 50, is at h3. The peak at 100 mm falls between two
  // of them: the hottest point is at 102 mm, with 359.9996 K.
  for (int j = 0; j < 51; ++j) {
    const double x = chart.h3 / 50 * j;
    chart.x.push_back(x);
    chart.temperature.push_back(360 - 100 * (x - 0.1) * (x - 0.1));
  }
  chart.caption = {"With a test: I = 1 A", "Dimensions: h3 = 300 mm"};
  return chart;
}

struct Scales {
  AxisScale x;
  AxisScale y;
};

SvgDrawing Drawn(const ProfileChart& chart) {
  return support::DrawnSvg(
      [&](const ChartStyle& style) { return ProfileChartScript(chart, style); });
}

Scales ScalesOf(const SvgDrawing& drawing) {
  const auto x = support::XAxisScale(drawing);
  const auto y = support::YAxisScale(drawing);
  // A helper that returns a value cannot use ASSERT_TRUE, so a drawing without readable axes ends
  // the test by an exception.
  if (!x || !y) throw std::runtime_error("no tick labels");
  return {*x, *y};
}

// The polylines in the profile's colour with more points than a key's
// sample has.
std::vector<std::vector<SvgPoint>> ProfileLines(const SvgDrawing& drawing) {
  std::vector<std::vector<SvgPoint>> lines;
  for (std::size_t i = 0; i < drawing.polylines.size(); ++i) {
    // polylineColours runs parallel to polylines: the same index gives a line and its colour.
    if (drawing.polylineColours[i] == ink::kProfile && drawing.polylines[i].size() > 2) {
      lines.push_back(drawing.polylines[i]);
    }
  }
  return lines;
}

// The left edge of the frame: the leftmost point of any line.
double FrameLeft(const SvgDrawing& drawing) {
  double left = 1e9;
  for (const auto& line : drawing.polylines) {
    for (const SvgPoint& point : line) left = std::min(left, point.x);
  }
  return left;
}

TEST(ProfileChart, DrawsEveryPointInOrderInMillimetresWithPlainLabels) {
  const ProfileChart chart = PeakInB();
  const SvgDrawing drawing = Drawn(chart);
  const Scales scales = ScalesOf(drawing);
  const auto lines = ProfileLines(drawing);
  // A single line with all 51 points shows that the profile is drawn without a break.
  ASSERT_THAT(lines, SizeIs(1));
  ASSERT_THAT(lines[0], SizeIs(51));
  for (std::size_t j = 0; j < lines[0].size(); ++j) {
    EXPECT_NEAR(scales.x.ValueAt(lines[0][j].x), chart.x[j] * 1000, 0.05) << j;
    EXPECT_NEAR(scales.y.ValueAt(lines[0][j].y), chart.temperature[j], 0.01) << j;
  }
  for (const char* text : {"x [mm]", "T [K]", "Temperature along the current path",
                           "With a test: I = 1 A", "Dimensions: h3 = 300 mm"}) {
    EXPECT_TRUE(drawing.HasText(text)) << text;
  }
  // No power of ten stands apart from the tick labels, nor in them.
  for (const auto& text : drawing.texts) {
    EXPECT_EQ(text.text.find("x10"), std::string::npos) << text.text;
    // A text of digits, points and minus signs alone counts as a tick label. Any other text must
    // not start with a digit: "300" and "x [mm]" pass, while a label such as "3 units" would fail.
    const bool tickLabel = text.text.find_first_not_of("0123456789.-") == std::string::npos;
    EXPECT_TRUE(tickLabel || text.text.find_first_of("0123456789") != 0) << text.text;
  }
}

TEST(ProfileChart, MarksTheMaximumAndTheContactWholeAndTellsTheirValuesInTheKey) {
  ProfileChart chart = PeakInB();
  for (std::size_t j = 0; j < chart.x.size(); ++j) {
    // The peak moves to x = 0, where the contact is marked too, so the two marks nearly cover each
    // other. The profile falls from 360 K to 355.5 K at 300 mm.
    chart.temperature[j] = 360 - 50 * chart.x[j] * chart.x[j];
  }
  const SvgDrawing without = Drawn(chart);
  EXPECT_TRUE(without.HasText("maximum 360.00 K"));
  // Without a contact temperature there is neither a mark nor a sample in the key, so the marks of
  // the whole drawing are counted.
  EXPECT_THAT(without.MarkersIn(ink::kContact), SizeIs(0));

  // Just above the maximum, just below it, and at 350 K, which is under the coldest point of the
  // profile: the T axis must reach down to the mark as well.
  for (const double contact : {360.05, 359.95, 350.0}) {
    chart.contactTemperature = contact;
    const SvgDrawing drawing = Drawn(chart);
    const Scales scales = ScalesOf(drawing);
    char text[40];
    std::snprintf(text, sizeof text, "contact %.2f K", contact);
    EXPECT_TRUE(drawing.HasText(text)) << text;
    EXPECT_TRUE(drawing.HasText("maximum 360.00 K"));
    const std::vector<SvgMarker> contactMarks = support::MarksInFrame(drawing, ink::kContact);
    ASSERT_THAT(contactMarks, SizeIs(1));
    const SvgPoint at = contactMarks.back().at;
    EXPECT_NEAR(scales.x.ValueAt(at.x), 0, 0.05);
    EXPECT_NEAR(scales.y.ValueAt(at.y), contact, 0.01);
    // Whole: clear of the frame's edge by more than the mark's half size.
    EXPECT_GT(at.x - FrameLeft(drawing), 8) << contact;
    // The maximum's mark (of another shape) at the centre too.
    std::vector<SvgMarker> maximum;
    for (const SvgMarker& mark : support::MarksInFrame(drawing, ink::kProfile)) {
      // The maximum's mark has the profile's colour, so it is picked by its shape and place:
      // within 0.5 of the contact's horizontal position and within 0.01 K of 360 K.
      if (mark.shape != contactMarks.back().shape && std::abs(mark.at.x - at.x) < 0.5 &&
          std::abs(scales.y.ValueAt(mark.at.y) - 360) < 0.01) {
        maximum.push_back(mark);
      }
    }
    EXPECT_THAT(maximum, ::testing::Not(::testing::IsEmpty())) << contact;
  }
}

// The x positions of the dashed boundaries: vertical lines in the
// boundary colour.
std::vector<double> Boundaries(const SvgDrawing& drawing, const AxisScale& x) {
  std::vector<double> positions;
  for (std::size_t i = 0; i < drawing.polylines.size(); ++i) {
    const auto& line = drawing.polylines[i];
    // Being upright tells a boundary from a sample in the key, which is a level line. Positions
    // are rounded to whole millimetres to compare as equal.
    if (drawing.polylineColours[i] == ink::kBoundary && line.size() == 2 &&
        line[0].x == line[1].x) {
      positions.push_back(std::round(x.ValueAt(line[0].x)));
    }
  }
  return positions;
}

TEST(ProfileChart, NamesEachElementWithALengthAndDashesTheBoundaries) {
  struct Case {
    double h1, h2, h3;
    std::vector<std::pair<const char*, double>> letters;  // mm, over the middle of each
    std::vector<double> boundaries;                       // mm
  };
  // A letter stands over the middle of its element: B from 40 to 150 mm has it at 95. Where h1 =
  // h2 there is no B and a single boundary, and where h2 = h3 there is no C. The end of the last
  // element is the edge of the frame, so it gets no dashes.
  const Case cases[] = {
      {0.04, 0.15, 0.3, {{"A", 20}, {"B", 95}, {"C", 225}}, {40, 150}},
      {0.1, 0.1, 0.3, {{"A", 50}, {"C", 200}}, {100}},
      {0.1, 0.3, 0.3, {{"A", 50}, {"B", 200}}, {100}},
      {0.3, 0.3, 0.3, {{"A", 150}}, {}},
  };
  for (const Case& c : cases) {
    ProfileChart chart = PeakInB();
    chart.h1 = c.h1;
    chart.h2 = c.h2;
    chart.h3 = c.h3;
    const SvgDrawing drawing = Drawn(chart);
    const Scales scales = ScalesOf(drawing);
    for (const char* name : {"A", "B", "C"}) {
      const auto letter = drawing.FindText(name);
      const auto expected = std::find_if(c.letters.begin(), c.letters.end(), [&](const auto& l) {
        return std::string(l.first) == name;
      });
      // This must stop the test: a letter that is drawn but not expected would make the next step
      // read past the end of the list.
      ASSERT_EQ(letter.has_value(), expected != c.letters.end()) << c.h1 << " " << name;
      if (letter) {
        EXPECT_NEAR(scales.x.ValueAt(letter->at.x), expected->second, 0.05) << name;
      }
    }
    EXPECT_THAT(Boundaries(drawing, scales.x), ElementsAreArray(c.boundaries))
        << c.h1 << " " << c.h2;
  }
}

TEST(ProfileChart, MarksThePointsAboveTheWarningLevel) {
  ProfileChart chart = PeakInB();
  // Above 359.5 K lie the 24 points from 30 to 168 mm. The contact at 359 K stays below the level
  // and must not be marked.
  chart.warnAbove = 359.5;
  chart.contactTemperature = 359.0;
  std::vector<long> hot;
  for (std::size_t j = 0; j < chart.x.size(); ++j) {
    if (chart.temperature[j] > chart.warnAbove) hot.push_back(std::lround(chart.x[j] * 1000));
  }
  ASSERT_THAT(hot, SizeIs(::testing::Gt(2)));
  const SvgDrawing drawing = Drawn(chart);
  const Scales scales = ScalesOf(drawing);
  EXPECT_TRUE(drawing.HasText("above 359.5 K"));
  std::vector<long> marked;
  for (const SvgMarker& mark : support::MarksInFrame(drawing, ink::kWarning)) {
    marked.push_back(std::lround(scales.x.ValueAt(mark.at.x)));
  }
  EXPECT_EQ(marked, hot);

  // With nothing above the level the sample in the key goes too, so this counts the marks of the
  // whole drawing and not just those in the frame.
  chart.warnAbove = 400;
  EXPECT_THAT(Drawn(chart).MarkersIn(ink::kWarning), SizeIs(0));
}

TEST(ProfileChart, WritesTheSameChartAsPdfAndPngAtTheSizeAsked) {
  const ChartScript script = [](const ChartStyle& style) {
    return ProfileChartScript(PeakInB(), style);
  };
  const std::string pdf = DrawnFile(script, "c.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  // The end marker is looked for in the last eight bytes, so a PDF that was cut short fails.
  EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);

  const std::string png = DrawnFile(script, "c.png");
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // Without a size asked for, the chart is 1000 by 700.
  EXPECT_EQ(support::PngSize(png), std::make_pair(1000u, 700u));
  EXPECT_EQ(support::PngSize(DrawnFile(script, "c.png", {640, 480})), std::make_pair(640u, 480u));
}

}  // namespace
}  // namespace kalidrox
