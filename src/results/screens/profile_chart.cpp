/*
 * Draws the results chart on the text console: frame, axes, scale labels, title, then the
 * profile's points. Later steps overwrite cells of earlier ones, so their order matters. Axis and
 * points share the row of the x axis, and their fixed columns must agree too.
 */
#include "results/screens/profile_chart.h"

#include "console/date_box.h"
#include "console/titled_frame.h"
#include "format/figure_texts.h"
#include "results/chart_scale.h"

namespace kalidrox {
namespace {

void DrawFrame(Console& console, std::string_view runDateStamp) {
  DrawTitledFrame(console, " W Y N I K I "_pc);
  // The bottom row in pieces: columns 1 to 43 here, a gap up to 67 left to the date box, then
  // twelve characters from 68 to 79.
  console.MoveTo(1, 25);
  console.WriteChar(U'╘'_pc);
  console.WriteRepeated(U'═'_pc, 41);
  console.WriteChar(U'╡'_pc);
  DateBox(console, runDateStamp);
  console.MoveTo(68, 25);
  console.Write("╞╧══════════"_pc);
  // The last cell of the screen, written without scrolling.
  console.WriteCellInPlace(U'╛'_pc, AttrNormal);
}

void DrawTemperatureAxis(Console& console, const DataSet& data, const ResultSet& results) {
  console.MoveTo(9, 4);
  console.WriteChar('^');
  if (data.contact == ContactMode::TAK) {
    // The contact temperature above the scale, with its own tick and mark;
    // the axis is broken between it and the scale.
    console.MoveTo(2, 5);
    console.Write(PcText::Bytes(ScaleTemperatureText(results.contactTemperature)));
    // No move first: the tick follows the text directly, so it meets the axis in column 9 only
    // when the text is seven characters wide.
    console.Write("┤■"_pc);
    console.MoveTo(9, 6);
    console.Write("≈■"_pc);
  } else {
    console.MoveTo(9, 5);
    console.WriteChar(U'│'_pc);
    console.MoveTo(9, 6);
    console.WriteChar(U'│'_pc);
  }
  console.MoveTo(9, 7);
  console.WriteChar(U'┤'_pc);
  console.MoveTo(2, 14);
  console.Write("T [K]"_pc);
  for (int row = 8; row <= 22; ++row) {
    console.MoveTo(9, row);
    console.WriteChar(U'│'_pc);
  }
}

void DrawDistanceAxis(Console& console) {
  console.MoveTo(10, kChartAxisRow);
  console.WriteRepeated(U'─'_pc, 50);
  console.MoveTo(9, kChartAxisRow);
  console.WriteChar(U'┼'_pc);
  console.MoveTo(25, 24);
  console.Write("x [m]"_pc);
  console.MoveTo(60, kChartAxisRow);
  console.WriteChar(U'┬'_pc);
  console.MoveTo(61, kChartAxisRow);
  console.WriteChar('>');
}

// Written after the axes: a label wider than its field covers them.
void DrawScaleLabels(Console& console, const DataSet& data, const ResultSet& results) {
  console.MoveTo(2, 7);
  console.Write(PcText::Bytes(ScaleTemperatureText(results.maxTemperature)));
  console.MoveTo(58, 24);
  console.Write(PcText::Bytes(ScaleLengthText(data.Value(field::h3))));
  console.MoveTo(2, kChartAxisRow);
  console.Write(PcText::Bytes(ScaleTemperatureText(results.temperatureProfile.At(kProfilePoints))));
  console.MoveTo(10, 24);
  console.WriteChar('0');
}

}  // namespace

void ShowProfileChart(Console& console, const DataSet& data, const ResultSet& results,
                      std::string_view runDateStamp) {
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.Set(AttrNormal);
  console.ClearWindow();
  DrawFrame(console, runDateStamp);
  DrawTemperatureAxis(console, data, results);
  DrawDistanceAxis(console);
  DrawScaleLabels(console, data, results);
  console.MoveTo(14, 3);
  console.Write("Temperatura toru w funkcji oddalenia od "_pc);
  console.Write(data.contact == ContactMode::TAK ? "zestyku."_pc : "centrum"_pc);
  // Last, so that a point at the end temperature, in row 23, replaces the axis line in its cell.
  PlotProfilePoints(console, results);
}

void PlotProfilePoints(Console& console, const ResultSet& results) {
  const double scale = ChartScale(results);
  // PointRow would divide by this zero, so a message takes the place of all points.
  if (scale == 0) {
    console.MoveTo(22, 12);
    console.Set(AttrBlink);
    console.Bell();
    console.Write("Wyniki poza zakresem !"_pc);
    console.Set(AttrNormal);
    return;
  }
  const double end = results.temperatureProfile.At(kProfilePoints);
  for (int j = 1; j <= kPlottedPoints; ++j) {
    // A point without a row stands where the cursor is: right of the point
    // before it, in that point's row.
    if (const auto row = PointRow(results.temperatureProfile.At(j), end, scale)) {
      // Point 1 goes to column 10, right beside the axis, and point 50 to 59, just before the
      // tick. With a maximum of 900 and an end of 100 the scale is 50, so 500 lands in row 23 - 8
      // = 15.
      console.MoveTo(j + 9, *row);
    }
    console.Write("■"_pc);
  }
}

}  // namespace kalidrox
