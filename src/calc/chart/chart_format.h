#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalidrox {

// The kinds of chart file: drawn by gnuplot's cairo terminals (PDF, PNG),
// its SVG terminal, its cairolatex terminal (a .tex file and the .pdf it
// includes), or the gnuplot script itself, which draws the SVG.
enum class ChartFormat { Svg, Pdf, Png, Tex, Script };

// The format a chart file's name asks for by its extension (.svg, .pdf,
// .png, .tex or .gp, in either case); none for any other name.
std::optional<ChartFormat> ChartFormatOf(std::string_view path);

// The extensions of the formats, for messages and help: ".svg, .pdf, .png,
// .tex or .gp".
std::string ChartExtensionsText();

// The size of a chart in pixels; a PDF is drawn at 100 of them to the inch.
struct ChartSize {
  int width = 1000;
  int height = 700;
};

// The smallest and largest side a chart is drawn with.
inline constexpr int kLeastChartSide = 200;
inline constexpr int kMostChartSide = 10000;

// "WxH" (for example 1000x700) read as a size with both sides in the range
// above; none for any other text.
std::optional<ChartSize> ReadChartSize(std::string_view text);

// The gnuplot lines that choose the terminal of `format` at `size`; for
// .tex also the output file, `outputName`, in gnuplot's working directory.
// Every other format is written to gnuplot's standard output.
std::string TerminalLines(ChartFormat format, ChartSize size, std::string_view outputName);

}  // namespace kalidrox
