/*
 * Draws sweep charts with the gnuplot on the PATH and reads the SVG back to check lines, marks and
 * notes. CurrentSweep fills a SweepChart value by value, either as computed or as left out with a
 * reason, and Drawn turns it into a drawing. Runs then picks the pieces of a series by colour, and
 * ValuesOf converts them to whole numbers through an axis scale. The order in which values are
 * added matters, because a value left out breaks the line at its place.
 */
#include "calc/chart/sweep_chart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "calc/chart/drawn_chart.h"

namespace kalidrox {
namespace {

using support::SvgDrawing;
using support::SvgPoint;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::SizeIs;
using ::testing::StartsWith;

// A sweep of I over 1..10 A; the values in `failed` are left out with the
// reason "overflow".
SweepChart CurrentSweep(const std::vector<int>& failed, bool contact = false) {
  SweepChart chart;
  chart.symbol = "I";
  chart.unit = "A";
  chart.from = 1;
  chart.to = 10;
  chart.contact = contact;
  chart.caption = {"Sweep of I"};
  for (int i = 1; i <= 10; ++i) {
    if (std::find(failed.begin(), failed.end(), i) != failed.end()) {
      chart.AddLeftOut(std::to_string(i), "overflow");
    } else {
      chart.AddComputed(i, 350 + i, 351 + i);
    }
  }
  return chart;
}

SvgDrawing Drawn(const SweepChart& chart) {
  return support::DrawnSvg([&](const ChartStyle& style) { return SweepChartScript(chart, style); });
}

// The lines of more than two points in `colour` (a key's sample has two):
// the runs of a series, in order.
std::vector<std::vector<SvgPoint>> Runs(const SvgDrawing& drawing,
                                        const std::string& colour = ink::kProfile) {
  std::vector<std::vector<SvgPoint>> runs;
  for (std::size_t i = 0; i < drawing.polylines.size(); ++i) {
    // A run of one or two points is not counted here, so the tests leave at least three values
    // between those they drop.
    if (drawing.polylineColours[i] == colour && drawing.polylines[i].size() > 2) {
      runs.push_back(drawing.polylines[i]);
    }
  }
  return runs;
}

std::vector<long> ValuesOf(const std::vector<SvgPoint>& run, const support::AxisScale& scale,
                           bool ofX) {
  std::vector<long> values;
  for (const SvgPoint& point : run) {
    // The values put into the sweeps are whole numbers, so rounding takes out the error of the
    // drawn coordinates and they can be compared as equal.
    values.push_back(std::lround(scale.ValueAt(ofX ? point.x : point.y)));
  }
  return values;
}

TEST(SweepChart, BreaksTheLineWhereValuesWereLeftOutAndListsThem) {
  // Dropping 4 and 5 splits the line into 1 to 3 and 6 to 9. Dropping 10, the last value, shortens
  // the second run and adds none.
  const SvgDrawing drawing = Drawn(CurrentSweep({4, 5, 10}));
  const auto x = support::XAxisScale(drawing);
  const auto y = support::YAxisScale(drawing);
  ASSERT_TRUE(x && y);
  const auto runs = Runs(drawing);
  ASSERT_THAT(runs, SizeIs(2));
  EXPECT_THAT(ValuesOf(runs[0], *x, true), ElementsAre(1, 2, 3));
  EXPECT_THAT(ValuesOf(runs[1], *x, true), ElementsAre(6, 7, 8, 9));
  EXPECT_THAT(ValuesOf(runs[1], *y, false), ElementsAre(356, 357, 358, 359));
  EXPECT_TRUE(drawing.HasText(
      "Left out, not computed: 3 of 10 values: I = 4 (overflow), I = 5 (overflow), I = 10 "
      "(overflow)."));
  for (const char* text :
       {"I [A]", "T [K]", "Maximum temperature against I", "maximum", "Sweep of I"}) {
    EXPECT_TRUE(drawing.HasText(text)) << text;
  }
  EXPECT_FALSE(drawing.HasText("contact"));
}

TEST(SweepChart, WithAContactDrawsTheContactTemperatureToo) {
  const SvgDrawing drawing = Drawn(CurrentSweep({}, true));
  const auto y = support::YAxisScale(drawing);
  ASSERT_TRUE(y);
  ASSERT_THAT(Runs(drawing), SizeIs(1));
  ASSERT_THAT(Runs(drawing, ink::kContact), SizeIs(1));
  // At I = 1 the maximum is 351 K and the contact 352 K, which shows that the two series have not
  // changed places or colours.
  EXPECT_EQ(ValuesOf(Runs(drawing)[0], *y, false).front(), 351);
  EXPECT_EQ(ValuesOf(Runs(drawing, ink::kContact)[0], *y, false).front(), 352);
  EXPECT_TRUE(drawing.HasText("Maximum and contact temperature against I"));
  EXPECT_TRUE(drawing.HasText("contact"));
  EXPECT_FALSE(drawing.HasText("Left out, not computed:"));
}

// The note names as many of the first left-out values as its three lines
// hold, in order, and counts the others.
TEST(SweepChart, NamesTheFirstLeftOutValuesAndCountsTheRest) {
  SweepChart chart = CurrentSweep({});
  for (int i = 0; i < 30; ++i) chart.AddLeftOut(std::to_string(100000 + i), "pass cap");
  // The count goes on after the list has reached its limit, so the note can still tell how many
  // values there were: 30 of 10 + 30.
  EXPECT_EQ(chart.leftOutCount, 30);
  EXPECT_THAT(chart.listedLeftOut, SizeIs(SweepChart::kListedLeftOut));
  const SvgDrawing drawing = Drawn(chart);
  std::vector<std::string> note;
  for (const auto& text : drawing.texts) {
    // The reason occurs nowhere else in the drawing, so it finds the lines of the note.
    if (text.text.find("(pass cap)") != std::string::npos) note.push_back(text.text);
  }
  ASSERT_THAT(note, SizeIs(3));
  EXPECT_THAT(note[0],
              StartsWith("Left out, not computed: 30 of 40 values: I = 100000 (pass cap),"));
  std::string all;
  for (const std::string& line : note) {
    EXPECT_LE(line.size(), 100u) << line;
    // The lines are joined with a space again, so that an entry wrapped from one line to the next
    // is found in one piece.
    all += line + " ";
  }
  int listed = 0;
  // Counts the entries from 100000 on until one is missing; a gap in the order would end the count
  // early and make the sum below wrong.
  while (all.find("I = " + std::to_string(100000 + listed) + " (pass cap),") != std::string::npos) {
    ++listed;
  }
  EXPECT_GT(listed, 5);
  // Those named and those counted must add up to 30: with 12 named the note ends in "and 18 more."
  // The last space comes from the joining above.
  EXPECT_THAT(all, EndsWith(" and " + std::to_string(30 - listed) + " more. "));
}

TEST(SweepChart, SpacesALogarithmicSweepByTheRatioOfItsValues) {
  SweepChart chart;
  chart.symbol = "F";
  chart.unit = "N";
  chart.from = 10;
  chart.to = 1000;
  chart.logarithmic = true;
  for (double value : {10.0, 100.0, 1000.0}) chart.AddComputed(value, 360, 361);
  const SvgDrawing drawing = Drawn(chart);
  const auto runs = Runs(drawing);
  ASSERT_THAT(runs, SizeIs(1));
  ASSERT_THAT(runs[0], SizeIs(3));
  // Each value is ten times the one before, so the three points must be equally far apart. On a
  // linear axis the steps would be 90 and 900.
  EXPECT_NEAR(runs[0][1].x - runs[0][0].x, runs[0][2].x - runs[0][1].x, 0.02);
  for (const char* label : {"10", "100", "1000"}) EXPECT_TRUE(drawing.HasText(label)) << label;
}

TEST(SweepChart, MarksExactlyTheValuesAboveTheWarningLevel) {
  SweepChart chart = CurrentSweep({}, true);
  // The contact, a kelvin hotter, is above from 7 on, the maximum from 8.
  chart.warnAbove = 357;
  const SvgDrawing drawing = Drawn(chart);
  const auto x = support::XAxisScale(drawing);
  ASSERT_TRUE(x);
  EXPECT_TRUE(drawing.HasText("above 357 K"));
  std::vector<long> marked;
  for (const support::SvgMarker& mark : support::MarksInFrame(drawing, ink::kWarning)) {
    marked.push_back(std::lround(x->ValueAt(mark.at.x)));
  }
  // At 7 the maximum is 357 K, the level itself, which does not count as above it; the contact at
  // 358 K brings the mark. From 8 on both are above, and yet each value is marked once.
  EXPECT_THAT(marked, ElementsAre(7, 8, 9, 10));
}

TEST(SweepChart, DrawsAFrameAndTheNoteWhenNoValueWasComputed) {
  const SvgDrawing drawing = Drawn(CurrentSweep({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // With all ten values left out there is no line, but the axis label and the note must still be
  // drawn.
  EXPECT_THAT(Runs(drawing), SizeIs(0));
  EXPECT_TRUE(drawing.HasText("I [A]"));
  // This is the first line of the note; it ends in a comma because the list goes on below.
  EXPECT_TRUE(drawing.HasText(
      "Left out, not computed: 10 of 10 values: I = 1 (overflow), I = 2 (overflow), I = 3 "
      "(overflow),"));
}

}  // namespace
}  // namespace kalidrox
