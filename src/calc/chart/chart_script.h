#pragma once

#include <string>
#include <vector>

namespace kalidrox {

// The colours the charts draw with.
namespace ink {
inline constexpr const char* kProfile = "#1f4e9c";
inline constexpr const char* kContact = "#c0641a";
inline constexpr const char* kWarning = "#d01010";
inline constexpr const char* kBoundary = "#707070";
inline constexpr const char* kGrid = "#d8d8d8";
inline constexpr const char* kShade = "#f0f0f0";
}  // namespace ink

// How a chart's script is written for its format: the lines that choose
// gnuplot's terminal, and whether its texts are set by LaTeX.
struct ChartStyle {
  std::string terminal;
  bool latex = false;

  // A text of the chart as a gnuplot string; for LaTeX with its special
  // characters escaped and its Greek letters and superscripts as LaTeX
  // writes them.
  std::string Text(const std::string& text) const;
};

// The lines every chart's script starts with: the terminal, UTF-8 texts,
// the title, the axis labels, plain tick labels (never a power of ten
// beside the axis), minor ticks, one grid of one colour, the key in one row
// under the title and room under the frame for `caption`, written there.
std::string FrameLines(const ChartStyle& style, const std::string& title, const std::string& xLabel,
                       const std::string& yLabel, const std::vector<std::string>& caption);

// "lc rgb '...'".
std::string Colour(const char* colour);

// The text of a temperature on a chart: two decimals, as the results
// screen rounds.
std::string KelvinText(double temperature);

}  // namespace kalidrox
