#include "calc/chart/profile_chart.h"

#include <algorithm>

#include "calc/chart/chart_script.h"
#include "calc/chart/gnuplot_text.h"

namespace kalidrox {
namespace {

constexpr double kMillimetres = 1000;  // per metre

// The temperatures the frame shows: every point and the contact, with room
// above for the key's neighbourhood; a nearly flat profile still gets a
// frame of some kelvin, so that the tick labels stay short.
std::string TemperatureRange(const ProfileChart& chart) {
  double low = *std::min_element(chart.temperature.begin(), chart.temperature.end());
  double high = *std::max_element(chart.temperature.begin(), chart.temperature.end());
  if (chart.contactTemperature) {
    low = std::min(low, *chart.contactTemperature);
    high = std::max(high, *chart.contactTemperature);
  }
  constexpr double kLeastSpan = 1.0;  // K
  if (high - low < kLeastSpan) {
    const double middle = (high + low) / 2;
    low = middle - kLeastSpan / 2;
    high = middle + kLeastSpan / 2;
  }
  const double span = high - low;
  return "set yrange [" + GnuplotNumber(low - 0.06 * span) + ":" +
         GnuplotNumber(high + 0.1 * span) + "]\n";
}

// The elements as bands, every other one shaded, each named at the top of
// the frame, the boundaries dashed.
std::string ElementLines(const ChartStyle& style, const ProfileChart& chart) {
  const double starts[] = {0, chart.h1, chart.h2};
  const double ends[] = {chart.h1, chart.h2, chart.h3};
  const char* names[] = {"A", "B", "C"};
  std::string lines;
  for (int i = 0; i < 3; ++i) {
    if (ends[i] <= starts[i]) continue;
    const double start = starts[i] * kMillimetres;
    const double end = ends[i] * kMillimetres;
    const std::string from = GnuplotNumber(start);
    const std::string to = GnuplotNumber(end);
    if (i == 1) {
      lines += "set object rectangle from first " + from + ", graph 0 to first " + to +
               ", graph 1 behind fillcolor rgb " + GnuplotString(ink::kShade) +
               " fillstyle solid noborder\n";
    }
    lines += "set label " + style.Text(names[i]) + " at first " + GnuplotNumber((start + end) / 2) +
             ", graph 0.96 center front\n";
    if (ends[i] < chart.h3) {
      lines += "set arrow from first " + to + ", graph 0 to first " + to +
               ", graph 1 nohead dashtype 2 " + Colour(ink::kBoundary) + "\n";
    }
  }
  return lines;
}

}  // namespace

std::string ProfileChartScript(const ProfileChart& chart, const ChartStyle& style) {
  std::vector<std::vector<double>> profile, above;
  std::size_t top = 0;
  for (std::size_t j = 0; j < chart.x.size(); ++j) {
    const double x = chart.x[j] * kMillimetres;
    profile.push_back({x, chart.temperature[j]});
    if (chart.temperature[j] > chart.warnAbove) above.push_back({x, chart.temperature[j]});
    if (chart.temperature[j] > chart.temperature[top]) top = j;
  }
  const double length = chart.h3 * kMillimetres;
  std::string script =
      FrameLines(style, "Temperature along the current path", "x [mm]", "T [K]", chart.caption);
  // A little room left of the centre and right of the outlet, so that the
  // marks at the two ends are whole.
  script += "set xrange [" + GnuplotNumber(-0.02 * length) + ":" + GnuplotNumber(1.02 * length) +
            "]\n" + TemperatureRange(chart) + ElementLines(style, chart);
  script += DataBlock("profile", profile);
  script += DataBlock("maximum", {profile[top]});
  std::string plot = "plot $profile with linespoints lw 2 pointtype 7 pointsize 0.5 " +
                     Colour(ink::kProfile) + " title " + style.Text("T(x)") +
                     ", \\\n  $maximum with points " + "pointtype 9 pointsize 2 " +
                     Colour(ink::kProfile) + " title " +
                     style.Text("maximum " + KelvinText(chart.temperature[top]));
  if (chart.contactTemperature) {
    script += DataBlock("contact", {{0, *chart.contactTemperature}});
    // An open square around the point, so that a maximum at the centre
    // stays visible inside it.
    plot += ", \\\n  $contact with points pointtype 4 pointsize 2.6 lw 2 " + Colour(ink::kContact) +
            " title " + style.Text("contact " + KelvinText(*chart.contactTemperature));
  }
  if (chart.contactTemperature && *chart.contactTemperature > chart.warnAbove) {
    above.push_back({0, *chart.contactTemperature});
  }
  if (!above.empty()) {
    script += DataBlock("above", above);
    plot += ", \\\n  $above with points pointtype 6 pointsize 1.6 lw 2 " + Colour(ink::kWarning) +
            " title " + style.Text("above " + GnuplotNumber(chart.warnAbove) + " K");
  }
  return script + plot + "\n";
}

}  // namespace kalidrox
