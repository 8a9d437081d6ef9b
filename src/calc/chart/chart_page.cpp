/*
 * Draws one chart through PLplot into a memory buffer and hands back the bytes of the file. The
 * constructor opens the stream, sets device, colours and page size and starts PLplot. Frame must
 * come before the other drawing calls: it sets PLplot's coordinates and stores the window from
 * which they work out positions. Methods that change line width, line style or symbol size set it
 * back afterwards, because PLplot keeps such settings for later calls. Finish ends the page and
 * copies the buffer; the destructor ends a page that was never finished.
 */
#include "calc/chart/chart_page.h"

#include <plplot/plplot.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace kalidrox {
namespace {

// The page in points (SVG, PDF) or pixels (PNG).
constexpr PLINT kPageWidth = 1000;
constexpr PLINT kPageHeight = 700;

// Margins around the frame in character heights: room for the tick labels,
// the axis labels, the title and the texts under the chart.
constexpr double kLeftMargin = 6.5;
constexpr double kRightMargin = 2.5;
constexpr double kTopMargin = 4.5;
constexpr double kBottomMargin = 5.0;
constexpr double kLineSpacing = 1.5;

struct InkColour {
  Ink ink;
  PLINT red, green, blue;
};

// The inks take the colour map entries after entry 0, the background, in
// the order of these rows.
constexpr auto kInkColours = std::to_array<InkColour>({
    {Ink::Text, 0, 0, 0},
    {Ink::Grid, 215, 215, 215},
    {Ink::Boundary, 110, 110, 110},
    {Ink::Profile, 20, 70, 170},
    {Ink::Contact, 200, 60, 20},
});

// Text, in row 0, gets entry 1 and Contact, in row 4, gets entry 5. Each Ink needs a row: one
// without would get entry 6, which SetColours never sets.
PLINT InkIndex(Ink ink) {
  const auto row = std::ranges::find(kInkColours, ink, &InkColour::ink);
  return static_cast<PLINT>(row - kInkColours.begin()) + 1;
}

void SetColours() {
  plscol0(0, 255, 255, 255);
  for (const InkColour& colour : kInkColours) {
    plscol0(InkIndex(colour.ink), colour.red, colour.green, colour.blue);
  }
}

// PLplot's escape character stands for itself only when doubled.
std::string PlotText(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    escaped += c;
    // "Run #2" becomes "Run ##2", which PLplot draws with a single #.
    if (c == '#') escaped += '#';
  }
  return escaped;
}

// PLplot ends the process on an error it cannot go on from; the exit status
// is the one of a failed write.
int ReportPlotFailure(const char* message) {
  std::fprintf(stderr, "kalidrox-calc: the chart could not be drawn: %s\n", message);
  return 2;
}

PLINT MarkerCode(Marker marker) {
  switch (marker) {
    case Marker::Point:
      return 17;
    case Marker::Maximum:
      return 4;
    case Marker::Contact:
      return 6;
  }
  return 17;
}

}  // namespace

ChartPage::ChartPage(ChartFormat format, int linesBelow) {
  // The driver is checked before the stream is opened because the destructor does not run for a
  // constructor that throws.
  if (const auto problem = ChartDriverProblem(format)) throw std::logic_error(*problem);
  // The stream allocates buffer_ itself and brings buffer_ and size_ up to date only when it is
  // flushed or closed, so neither may be read before the page has ended.
  std::FILE* stream = open_memstream(&buffer_, &size_);
  if (stream == nullptr) throw std::bad_alloc();
  plsexit(&ReportPlotFailure);
  plsdev(ChartDeviceName(format));
  // PLplot closes the stream when the page ends.
  plsfile(stream);
  plspage(0, 0, kPageWidth, kPageHeight, 0, 0);
  plspause(0);
  // Device, stream, page size and background colour are set before plinit, which opens the page
  // with them.
  SetColours();
  plinit();
  open_ = true;
  pladv(0);
  PLFLT xMin = 0, xMax = 0, yMin = 0, yMax = 0, defaultHeight = 0, height = 0;
  // plgspa and plgchr give the page and the character height in mm, and plsvpa takes the frame's
  // edges in mm. With two lines below, the bottom edge lies 5.0 + 1.5 * 2 = 8 character heights
  // up.
  plgspa(&xMin, &xMax, &yMin, &yMax);
  plgchr(&defaultHeight, &height);
  plsvpa(kLeftMargin * height, xMax - xMin - kRightMargin * height,
         (kBottomMargin + kLineSpacing * linesBelow) * height, yMax - yMin - kTopMargin * height);
}

ChartPage::~ChartPage() {
  // plend still writes to the stream, so it has to come before the buffer is freed.
  if (open_) plend();
  std::free(buffer_);
}

void FitTemperatures(ChartWindow& window, double low, double high, double roomBelow,
                     double roomAbove) {
  constexpr double kLeastSpan = 1.0;  // K
  // Temperatures of 300 to 300.2 have their middle at 300.1 and are widened to 299.6 to 300.6. The
  // room is then taken from the widened span of 1 K: shares of 0.08 and 0.25 give a frame from
  // 299.52 to 300.85.
  if (high - low < kLeastSpan) {
    const double middle = (high + low) / 2;
    low = middle - kLeastSpan / 2;
    high = middle + kLeastSpan / 2;
  }
  const double span = high - low;
  window.yMin = low - roomBelow * span;
  window.yMax = high + roomAbove * span;
}

// PLplot's log axes expect coordinates that are already logarithms, so every x must pass through
// here before it is drawn; on such an axis it must be above 0.
double ChartPage::PlotX(double x) const { return window_.logarithmicX ? std::log10(x) : x; }

void ChartPage::Frame(const ChartWindow& window, const std::string& xLabel,
                      const std::string& yLabel, const std::string& title) {
  window_ = window;
  plwind(PlotX(window.xMin), PlotX(window.xMax), window.yMin, window.yMax);
  const char* xOptions = window.logarithmicX ? "bcnstl" : "bcnst";
  plcol0(InkIndex(Ink::Grid));
  // The grid is drawn first, in its own colour, so that the frame and the ticks lie on top of it.
  plbox(window.logarithmicX ? "gl" : "g", 0, 0, "g", 0, 0);
  plcol0(InkIndex(Ink::Text));
  plbox(xOptions, 0, 0, "bcnstv", 0, 0);
  plmtex("b", 3.0, 0.5, 0.5, PlotText(xLabel).c_str());
  plmtex("l", 5.0, 0.5, 0.5, PlotText(yLabel).c_str());
  plmtex("t", 2.8, 0.5, 0.5, PlotText(title).c_str());
}

std::vector<double> ChartPage::PlotXs(const std::vector<double>& x) const {
  std::vector<double> plotX;
  plotX.reserve(x.size());
  for (double value : x) plotX.push_back(PlotX(value));
  return plotX;
}

void ChartPage::Line(const std::vector<double>& x, const std::vector<double>& y, Ink ink) {
  const std::vector<PLFLT> plotX = PlotXs(x);
  plcol0(InkIndex(ink));
  plwidth(2);
  // The count comes from x alone, so y must hold at least as many values.
  plline(static_cast<PLINT>(plotX.size()), plotX.data(), y.data());
  plwidth(1);
}

void ChartPage::Markers(const std::vector<double>& x, const std::vector<double>& y, Ink ink,
                        Marker marker) {
  const std::vector<PLFLT> plotX = PlotXs(x);
  plcol0(InkIndex(ink));
  plssym(0, marker == Marker::Point ? 0.6 : 1.4);
  plpoin(static_cast<PLINT>(plotX.size()), plotX.data(), y.data(), MarkerCode(marker));
  plssym(0, 1);
}

void ChartPage::VerticalLine(double x, Ink ink) {
  const PLFLT xs[] = {PlotX(x), PlotX(x)};
  const PLFLT ys[] = {window_.yMin, window_.yMax};
  plcol0(InkIndex(ink));
  pllsty(2);
  plline(2, xs, ys);
  pllsty(1);
}

void ChartPage::TextAboveFrame(double x, const std::string& text) {
  // plmtex wants the place as a fraction of the frame's width. On a log axis from 1 to 100, x = 10
  // gives (1 - 0) / (2 - 0) = 0.5, the middle.
  const double position =
      (PlotX(x) - PlotX(window_.xMin)) / (PlotX(window_.xMax) - PlotX(window_.xMin));
  plcol0(InkIndex(Ink::Text));
  plmtex("t", 0.8, position, 0.5, PlotText(text).c_str());
}

double ChartPage::FrameWidth() const {
  PLFLT xMin = 0, xMax = 0, yMin = 0, yMax = 0, pageXMin = 0, pageXMax = 0;
  // plgvpd gives the frame as fractions of the page and plgspa gives the page in mm, so the
  // product is in mm.
  plgvpd(&xMin, &xMax, &yMin, &yMax);
  plgspa(&pageXMin, &pageXMax, &yMin, &yMax);
  return (xMax - xMin) * (pageXMax - pageXMin);
}

double ChartPage::FrameHeight() const {
  PLFLT xMin = 0, xMax = 0, yMin = 0, yMax = 0, pageYMin = 0, pageYMax = 0;
  plgvpd(&xMin, &xMax, &yMin, &yMax);
  const double share = yMax - yMin;
  plgspa(&xMin, &xMax, &pageYMin, &pageYMax);
  return share * (pageYMax - pageYMin);
}

double ChartPage::LineHeight() const {
  PLFLT defaultHeight = 0, height = 0;
  plgchr(&defaultHeight, &height);
  // Converts mm to units of the y axis: with characters 3 mm high, a frame of 150 mm and a range
  // of 50 K, a line takes 1.5 * 3 * 50 / 150 = 1.5 K. Frame must have set the window first.
  return kLineSpacing * height * (window_.yMax - window_.yMin) / FrameHeight();
}

void ChartPage::TextBeside(double x, double y, const std::string& text, bool toTheLeft) {
  PLFLT defaultHeight = 0, height = 0;
  plgchr(&defaultHeight, &height);
  // One character height, converted to units of the x axis. On a log axis these are logarithms, so
  // the gap is added after PlotX and not to x itself.
  const double gap = height * (PlotX(window_.xMax) - PlotX(window_.xMin)) / FrameWidth();
  plcol0(InkIndex(Ink::Text));
  plptex(PlotX(x) + (toTheLeft ? -gap : gap), y, 1, 0, toTheLeft ? 1.0 : 0.0,
         PlotText(text).c_str());
}

void ChartPage::Legend(const std::vector<LegendEntry>& entries) {
  const auto count = static_cast<PLINT>(entries.size());
  std::vector<PLINT> options(entries.size(), PL_LEGEND_LINE);
  std::vector<PLINT> textColours(entries.size(), InkIndex(Ink::Text));
  std::vector<PLINT> lineColours, lineStyles(entries.size(), 1);
  std::vector<PLFLT> lineWidths(entries.size(), 2);
  std::vector<std::string> texts;
  std::vector<const char*> textPointers;
  for (const LegendEntry& entry : entries) {
    lineColours.push_back(InkIndex(entry.ink));
    texts.push_back(PlotText(entry.text));
  }
  // The pointers are taken only once `texts` is full, because a vector that grows moves its
  // strings and would leave earlier pointers dangling.
  for (const std::string& text : texts) textPointers.push_back(text.c_str());
  PLFLT width = 0, height = 0;
  // One row with `count` columns. The arrays are parallel, so each needs one item per entry; the
  // null ones belong to boxes and symbols, which PL_LEGEND_LINE does not use.
  pllegend(&width, &height, PL_LEGEND_ROW_MAJOR,
           PL_POSITION_TOP | PL_POSITION_OUTSIDE | PL_POSITION_VIEWPORT, 0, 0, 0.08, 0, 0, 1, 1,
           count, count, options.data(), 0.8, 1.0, 1.5, 0.0, textColours.data(),
           textPointers.data(), nullptr, nullptr, nullptr, nullptr, lineColours.data(),
           lineStyles.data(), lineWidths.data(), nullptr, nullptr, nullptr, nullptr);
}

void ChartPage::TextBelow(const std::vector<std::string>& lines) {
  plcol0(InkIndex(Ink::Text));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The first line sits 4.5 character heights below the frame, clear of the axis label at 3.0,
    // and the next at 6.0. The constructor's `linesBelow` must cover them all, or the last ones
    // run off the page.
    plmtex("b", kBottomMargin - 0.5 + kLineSpacing * static_cast<double>(i), 0.0, 0.0,
           PlotText(lines[i]).c_str());
  }
}

std::string ChartPage::Finish() {
  // Ending the page closes the stream, which makes buffer_ and size_ final. The size is passed on
  // because a PNG contains zero bytes.
  plend();
  open_ = false;
  return std::string(buffer_, size_);
}

}  // namespace kalidrox
