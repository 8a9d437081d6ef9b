#pragma once

#include <string>
#include <vector>

#include "calc/chart/chart_format.h"

namespace kalidrox {

enum class Ink { Text, Grid, Boundary, Profile, Contact };

enum class Marker { Point, Maximum, Contact };

// The ranges the frame of a chart shows.
struct ChartWindow {
  double xMin = 0;
  double xMax = 1;
  double yMin = 0;
  double yMax = 1;
  bool logarithmicX = false;  // x above 0, on a log scale
};

// The temperatures low..high in a window's y range, with the given shares
// of the span free below and above; a nearly flat range still gets a frame
// of some kelvin, so that the tick labels stay short.
void FitTemperatures(ChartWindow& window, double low, double high, double roomBelow,
                     double roomAbove);

struct LegendEntry {
  std::string text;
  Ink ink = Ink::Profile;
};

// One chart drawn by PLplot into memory, in one of the file formats. Texts
// are UTF-8. PLplot keeps one global state, so one page is open at a time.
class ChartPage {
 public:
  // A page with room for `linesBelow` lines of text under the x axis label.
  ChartPage(ChartFormat format, int linesBelow);
  ~ChartPage();
  ChartPage(const ChartPage&) = delete;
  ChartPage& operator=(const ChartPage&) = delete;

  // The frame with grid, ticks and their labels, the axis labels and the
  // title above; everything after it is drawn in `window`.
  void Frame(const ChartWindow& window, const std::string& xLabel, const std::string& yLabel,
             const std::string& title);
  void Line(const std::vector<double>& x, const std::vector<double>& y, Ink ink);
  void Markers(const std::vector<double>& x, const std::vector<double>& y, Ink ink, Marker marker);
  // A dashed line from the bottom of the frame to its top.
  void VerticalLine(double x, Ink ink);
  // A text just above the frame, centred on x.
  void TextAboveFrame(double x, const std::string& text);
  // A text beside x, to its right or its left, on the baseline y.
  void TextBeside(double x, double y, const std::string& text, bool toTheLeft);
  // The height of a line of text in the units of the y axis.
  double LineHeight() const;
  // A legend of lines in one row, just above the frame on the right.
  void Legend(const std::vector<LegendEntry>& entries);
  // Lines of text under the x axis label, from the frame's left edge.
  void TextBelow(const std::vector<std::string>& lines);
  // Ends the page and gives the bytes of the file.
  std::string Finish();

 private:
  // x as the frame's scale takes it: its logarithm on a log axis.
  double PlotX(double x) const;
  std::vector<double> PlotXs(const std::vector<double>& x) const;
  // The frame's size in mm.
  double FrameWidth() const;
  double FrameHeight() const;

  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  bool open_ = false;
  ChartWindow window_;
};

}  // namespace kalidrox
