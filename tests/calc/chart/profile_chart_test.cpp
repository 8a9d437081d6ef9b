/*
 * Draws profile charts from made-up data and reads the SVG back, so that the checks see positions
 * and texts instead of raw bytes. Drawn turns a chart into a parsed drawing, ScalesOf recovers the
 * two axes from its tick labels, and these scales convert between drawing positions and metres or
 * kelvins. PDF and PNG output is checked only by markers, plus the picture size for PNG.
 */
#include "calc/chart/profile_chart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "support/svg_drawing.h"

namespace kalidrox {
namespace {

using support::AxisScale;
using support::ReadSvg;
using support::SvgDrawing;
using support::SvgPoint;
using ::testing::ElementsAreArray;

// A profile with its peak of 360 K at x = 0.1 m, inside element B.
ProfileChart PeakInB() {
  ProfileChart chart;
  chart.h1 = 0.04;
  chart.h2 = 0.15;
  chart.h3 = 0.3;
  // The points lie 0.006 m apart, so none falls on 0.1 exactly. The nearest is j = 17 at x =
  // 0.102, where the temperature is 360 - 100 * 0.002 * 0.002 = 359.9996, which still prints as
  // 360.00 in the label.
  for (int j = 0; j < 51; ++j) {
    const double x = chart.h3 / 50 * j;
    chart.x.push_back(x);
    chart.temperature.push_back(360 - 100 * (x - 0.1) * (x - 0.1));
  }
  chart.caption = {"Configuration: a test", "I = 1 A"};
  return chart;
}

struct Scales {
  AxisScale x;
  AxisScale y;
};

SvgDrawing Drawn(const ProfileChart& chart) {
  // A gtest ASSERT cannot be used in a function that returns a value. The exception ends the
  // calling test instead, before an empty optional is dereferenced.
  const std::optional<SvgDrawing> drawing = ReadSvg(DrawProfileChart(chart, ChartFormat::Svg));
  if (!drawing) throw std::runtime_error("not an SVG document");
  return *drawing;
}

Scales ScalesOf(const SvgDrawing& drawing) {
  const auto x = support::XAxisScale(drawing);
  const auto y = support::YAxisScale(drawing);
  if (!x || !y) throw std::runtime_error("no tick labels");
  return {*x, *y};
}

TEST(ProfileChart, DrawsEveryPointInOrderThroughThePlotsScale) {
  const ProfileChart chart = PeakInB();
  const SvgDrawing drawing = Drawn(chart);
  const Scales scales = ScalesOf(drawing);
  // The profile is taken to be the polyline with the most points, as ticks and dashes are short.
  // The size is asserted first because the loop indexes the chart's vectors by the line's length.
  const std::vector<SvgPoint>& line = drawing.LongestPolyline();
  ASSERT_EQ(line.size(), 51u);
  for (std::size_t j = 0; j < line.size(); ++j) {
    // The drawing holds rounded coordinates, so reading a value back through the scale needs a
    // tolerance, here 0.1 mm in x and 1 mK in temperature.
    EXPECT_NEAR(scales.x.ValueAt(line[j].x), chart.x[j], 1e-4) << j;
    EXPECT_NEAR(scales.y.ValueAt(line[j].y), chart.temperature[j], 1e-3) << j;
  }
  for (const char* text : {"x [m]", "T [K]", "Configuration: a test", "I = 1 A"}) {
    EXPECT_TRUE(drawing.HasText(text)) << text;
  }
}

TEST(ProfileChart, LabelsTheMaximumBesideItsPoint) {
  const SvgDrawing drawing = Drawn(PeakInB());
  const Scales scales = ScalesOf(drawing);
  const auto label = drawing.FindText("maximum 360.00 K");
  ASSERT_TRUE(label);
  // The label is placed relative to the peak, so the peak's data values are converted to drawing
  // positions. The label must start within 40 drawing units of it on both axes, which allows a
  // change of font or offset but not a label at another point.
  const double pointX = scales.x.PositionOf(0.1);
  const double pointY = scales.y.PositionOf(360);
  EXPECT_GT(label->at.x, pointX);
  EXPECT_LT(label->at.x, pointX + 40);
  EXPECT_GT(label->at.y, pointY);
  EXPECT_LT(label->at.y, pointY + 40);
  // PeakInB sets no contactTemperature, and without one no contact label may appear.
  EXPECT_FALSE(drawing.HasText("contact"));
}

// Near the centre the maximum and the contact temperature differ by a
// fraction of a kelvin; their labels must not overprint each other.
TEST(ProfileChart, MarksTheContactTemperatureAtTheCentre) {
  ProfileChart chart = PeakInB();
  // This moves the peak to x = 0, where the contact is marked too, so both labels want the same
  // place. At the outer end the curve falls to 360 - 50 * 0.09 = 355.5 K.
  for (std::size_t j = 0; j < chart.x.size(); ++j) {
    chart.temperature[j] = 360 - 50 * chart.x[j] * chart.x[j];
  }
  // The contact lies just above the maximum, just below it, and 10 K below it. The first two round
  // to different label texts but almost the same position, while the last one also widens the
  // temperature range beyond that of the curve.
  for (const double contact : {360.05, 359.95, 350.0}) {
    chart.contactTemperature = contact;
    const SvgDrawing drawing = Drawn(chart);
    const Scales scales = ScalesOf(drawing);
    char text[40];
    std::snprintf(text, sizeof text, "contact %.2f K", contact);
    const auto contactLabel = drawing.FindText(text);
    const auto maxLabel = drawing.FindText("maximum 360.00 K");
    ASSERT_TRUE(contactLabel) << text;
    ASSERT_TRUE(maxLabel);
    EXPECT_GT(contactLabel->at.x, scales.x.PositionOf(0));
    EXPECT_LT(contactLabel->at.x, scales.x.PositionOf(0) + 40);
    EXPECT_GT(contactLabel->at.y, scales.y.PositionOf(contact));
    const double apart = std::abs(contactLabel->at.y - maxLabel->at.y);
    // The labels must stay more than 18 drawing units apart, even where their points are only 0.05
    // K apart.
    EXPECT_GT(apart, 18) << contact;
    // The higher point's label stands higher.
    EXPECT_EQ(contactLabel->at.y > maxLabel->at.y, contact > 360) << contact;
  }
}

// The x positions of the dashed vertical lines: many short segments at
// one x, where a tick mark has two.
std::vector<double> DashedLines(const SvgDrawing& drawing, const AxisScale& x) {
  // Counting by the exact x works because the dashes of one line share the same coordinate. The
  // map also returns the positions in ascending order, which the ordered comparison with the
  // boundaries relies on.
  std::map<double, int> segments;
  for (const std::vector<SvgPoint>& line : drawing.polylines) {
    if (line.size() == 2 && line[0].x == line[1].x && std::abs(line[0].y - line[1].y) < 10) {
      ++segments[line[0].x];
    }
  }
  std::vector<double> positions;
  for (const auto& [position, count] : segments) {
    // Rounding to whole millimetres removes the error of the scale: 0.04003 becomes 40 / 1000,
    // which is the same double as the literal 0.04, so the caller can compare exactly.
    if (count > 10) positions.push_back(std::round(x.ValueAt(position) * 1000) / 1000);
  }
  return positions;
}

TEST(ProfileChart, NamesEachElementWithALengthAndDashesTheBoundaries) {
  struct Case {
    double h1, h2, h3;
    std::vector<std::pair<const char*, double>> letters;  // over the middle of each
    std::vector<double> boundaries;
  };
  // An element spans two neighbouring dimensions, so B in the first case is centred at (0.04 +
  // 0.15) / 2 = 0.095. Equal dimensions leave an element without length: it loses its letter, and
  // the two boundaries fall together into one dashed line. The outer end h3 is never dashed.
  const Case cases[] = {
      {0.04, 0.15, 0.3, {{"A", 0.02}, {"B", 0.095}, {"C", 0.225}}, {0.04, 0.15}},
      {0.1, 0.1, 0.3, {{"A", 0.05}, {"C", 0.2}}, {0.1}},
      {0.1, 0.3, 0.3, {{"A", 0.05}, {"B", 0.2}}, {0.1}},
      {0.3, 0.3, 0.3, {{"A", 0.15}}, {}},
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
      // Comparing presence both ways also fails on a letter drawn for an element of zero length.
      ASSERT_EQ(letter.has_value(), expected != c.letters.end()) << c.h1 << " " << name;
      if (letter) {
        EXPECT_NEAR(scales.x.ValueAt(letter->at.x), expected->second, 1e-4) << name;
      }
    }
    EXPECT_THAT(DashedLines(drawing, scales.x), ElementsAreArray(c.boundaries))
        << c.h1 << " " << c.h2;
  }
}

TEST(ProfileChart, WritesTheSameChartAsPdfAndPng) {
  const std::string pdf = DrawProfileChart(PeakInB(), ChartFormat::Pdf);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  // The search starts 8 bytes before the end, so at most three bytes, such as a line end, may
  // follow the five of the marker.
  EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);

  const std::string png = DrawProfileChart(PeakInB(), ChartFormat::Png);
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // PNG stores numbers with the highest byte first. After the 8-byte signature come the chunk's
  // length and its type, so the width starts at byte 16 and the height at 20. The cast to unsigned
  // char matters for bytes from 0x80 up: 1000 is 0x03E8, and a signed 0xE8 would spread ones over
  // the higher bits.
  const auto big = [&](std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value << 8 | static_cast<unsigned char>(png[i]);
    return value;
  };
  EXPECT_EQ(big(16), 1000u);
  EXPECT_EQ(big(20), 700u);
}

}  // namespace
}  // namespace kalidrox
