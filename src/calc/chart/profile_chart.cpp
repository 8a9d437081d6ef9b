/*
 * Draws the temperature along a path as a chart and returns the bytes of the file.
 * DrawProfileChart makes room for the caption, fits the window to the temperatures, and then draws
 * boundaries, curve, points, labels and caption on one page. The temperatures must not be empty,
 * and x needs a value for each of them, because the place of the maximum is looked up by its
 * index.
 */
#include "calc/chart/profile_chart.h"

#include <algorithm>
#include <cmath>

#include "calc/chart/chart_number.h"
#include "calc/chart/chart_page.h"

namespace kalidrox {
namespace {

ChartWindow WindowOf(const ProfileChart& chart) {
  double low = *std::min_element(chart.temperature.begin(), chart.temperature.end());
  double high = *std::max_element(chart.temperature.begin(), chart.temperature.end());
  // The contact may be colder or hotter than the whole profile, so it widens the range to keep its
  // marker inside the frame.
  if (chart.contactTemperature) {
    low = std::min(low, *chart.contactTemperature);
    high = std::max(high, *chart.contactTemperature);
  }
  ChartWindow window{0, chart.h3, 0, 1, false};
  // More room above, for the labels of the maximum and the contact.
  FitTemperatures(window, low, high, 0.08, 0.25);
  return window;
}

void DrawElements(ChartPage& page, const ProfileChart& chart) {
  const double starts[] = {0, chart.h1, chart.h2};
  const double ends[] = {chart.h1, chart.h2, chart.h3};
  const char* names[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    // An element without length gets neither name nor line. With h1 = 0.01 and h2 = h3 = 0.03, A
    // stands at 0.005 with a line at 0.01, B at 0.02 without one, since its end is the frame's
    // edge, and C is left out.
    if (ends[i] <= starts[i]) continue;
    page.TextAboveFrame((starts[i] + ends[i]) / 2, names[i]);
    if (ends[i] < chart.h3) page.VerticalLine(ends[i], Ink::Boundary);
  }
}

// The maximum and the contact temperature, each labelled just above its
// point; where the two labels would meet, the higher point's goes on top.
void DrawLabels(ChartPage& page, const ProfileChart& chart) {
  const auto top = std::max_element(chart.temperature.begin(), chart.temperature.end());
  const double maxX = chart.x[static_cast<std::size_t>(top - chart.temperature.begin())];
  const double maxT = *top;
  const double line = page.LineHeight();
  double maxLabelY = maxT + 0.4 * line;
  page.Markers({maxX}, {maxT}, Ink::Profile, Marker::Maximum);
  if (chart.contactTemperature) {
    const double contactT = *chart.contactTemperature;
    double contactLabelY = contactT + 0.4 * line;
    // The contact label starts at x = 0, so the two can meet only when the maximum lies well to
    // the left. With a line of 2 K, a maximum of 400 and a contact of 399, the labels at 400.8 and
    // 399.8 are too close, and the maximum's moves up to 401.8.
    if (maxX < 0.3 * chart.h3 && std::abs(contactLabelY - maxLabelY) < line) {
      if (contactT >= maxT) {
        contactLabelY = maxLabelY + line;
      } else {
        maxLabelY = contactLabelY + line;
      }
    }
    page.Markers({0}, {contactT}, Ink::Contact, Marker::Contact);
    page.TextBeside(0, contactLabelY, "contact " + ChartNumber(contactT, 2) + " K", false);
  }
  // In the right half the label is written to the left of its point, so that it does not run out
  // of the frame.
  page.TextBeside(maxX, maxLabelY, "maximum " + ChartNumber(maxT, 2) + " K", maxX > chart.h3 / 2);
}

}  // namespace

std::string DrawProfileChart(const ProfileChart& chart, ChartFormat format) {
  ChartPage page(format, static_cast<int>(chart.caption.size()));
  page.Frame(WindowOf(chart), "x [m]", "T [K]", "Temperature along the current path");
  DrawElements(page, chart);
  page.Line(chart.x, chart.temperature, Ink::Profile);
  page.Markers(chart.x, chart.temperature, Ink::Profile, Marker::Point);

  DrawLabels(page, chart);
  page.TextBelow(chart.caption);
  return page.Finish();
}

}  // namespace kalidrox
