/*
 * Maps a chart file's name to its format, reads a size option and writes the gnuplot lines that
 * select a terminal. ChartFormatOf works from the kFormats table, and the format it finds decides
 * the branch TerminalLines takes. Sizes are held in pixels throughout; the PDF and LaTeX terminals
 * get them converted to inches by Inches.
 */
#include "calc/chart/chart_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "calc/chart/gnuplot_text.h"

namespace kalidrox {
namespace {

struct FormatFacts {
  ChartFormat format;
  std::string_view extension;
};

// The extensions stand in lower case because ChartFormatOf lowers the end of the name before it
// compares.
constexpr auto kFormats = std::to_array<FormatFacts>({
    {ChartFormat::Svg, ".svg"},
    {ChartFormat::Pdf, ".pdf"},
    {ChartFormat::Png, ".png"},
    {ChartFormat::Tex, ".tex"},
    {ChartFormat::Script, ".gp"},
});

// Texts stay text in every format (noenhanced: no character of a caption is
// read as markup); one font, which fonts-dejavu-core brings.
constexpr std::string_view kTextOptions = " noenhanced font \"DejaVu Sans,";

// Whole-number arithmetic at 100 pixels to the inch, always with two decimals: 705 gives 7, 0 and
// 5, so "7.05in".
std::string Inches(int pixels) {
  return std::to_string(pixels / 100) + "." + std::to_string(pixels / 10 % 10) +
         std::to_string(pixels % 10) + "in";
}

// The whole text must be the number: "700x5" or "700 " stops from_chars before the end and is
// refused, and so is an empty text. `side` may already be overwritten when this returns false.
bool ReadSide(std::string_view text, int& side) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  return error == std::errc() && end == text.data() + text.size() && !text.starts_with('+') &&
         side >= kLeastChartSide && side <= kMostChartSide;
}

}  // namespace

std::optional<ChartFormat> ChartFormatOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const FormatFacts& facts : kFormats) {
    // A name that is only an extension, such as ".svg", has no format.
    if (name.size() <= facts.extension.size()) continue;
    std::string tail(name.substr(name.size() - facts.extension.size()));
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (tail == facts.extension) return facts.format;
  }
  return std::nullopt;
}

std::string ChartExtensionsText() { return ".svg, .pdf, .png, .tex or .gp"; }

std::optional<ChartSize> ReadChartSize(std::string_view text) {
  const std::size_t x = text.find('x');
  ChartSize size;
  // The split is at the first x, so "800x600x2" leaves "600x2" for the height and is refused.
  if (x == std::string_view::npos || !ReadSide(text.substr(0, x), size.width) ||
      !ReadSide(text.substr(x + 1), size.height)) {
    return std::nullopt;
  }
  return size;
}

std::string TerminalLines(ChartFormat format, ChartSize size, std::string_view outputName) {
  const std::string pixels = std::to_string(size.width) + "," + std::to_string(size.height);
  const std::string inches = Inches(size.width) + "," + Inches(size.height);
  switch (format) {
    case ChartFormat::Pdf:
      // kTextOptions ends inside an open quote after the font's name; each use adds the font size
      // and the closing quote.
      return "set terminal pdfcairo size " + inches + std::string(kTextOptions) + "10\"\n";
    case ChartFormat::Png:
      return "set terminal pngcairo size " + pixels + std::string(kTextOptions) +
             "10\" background rgb \"white\"\n";
    case ChartFormat::Tex:
      // The texts are set by LaTeX in the document's own font.
      return "set terminal cairolatex pdf size " + inches + "\nset output " +
             GnuplotString(outputName) + "\n";
    case ChartFormat::Svg:
    case ChartFormat::Script:
      break;
  }
  // Svg and Script share this terminal. Like the others it ends with a newline, since FrameLines
  // puts its first command straight after it.
  return "set terminal svg size " + pixels + " fixed" + std::string(kTextOptions) +
         "12\" background rgb \"white\"\n";
}

}  // namespace kalidrox
