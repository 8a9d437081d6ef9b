#include "calc/chart/chart_format.h"

#include <plplot/plplot.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace kalidrox {
namespace {

struct FormatFacts {
  ChartFormat format;
  std::string_view extension;
  const char* device;   // PLplot's
  const char* package;  // the Debian package with the device's driver
};

// SVG from PLplot's own driver, which keeps texts as text; PDF and PNG from
// its cairo drivers.
constexpr auto kFormats = std::to_array<FormatFacts>({
    {ChartFormat::Svg, ".svg", "svg", "libplplot17"},
    {ChartFormat::Pdf, ".pdf", "pdfcairo", "plplot-driver-cairo"},
    {ChartFormat::Png, ".png", "pngcairo", "plplot-driver-cairo"},
});

const FormatFacts& FactsOf(ChartFormat format) {
  return *std::ranges::find(kFormats, format, &FormatFacts::format);
}

}  // namespace

std::optional<ChartFormat> ChartFormatOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const FormatFacts& facts : kFormats) {
    if (name.size() <= facts.extension.size()) continue;
    std::string tail(name.substr(name.size() - facts.extension.size()));
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (tail == facts.extension) return facts.format;
  }
  return std::nullopt;
}

const char* ChartDeviceName(ChartFormat format) { return FactsOf(format).device; }

// Asked first because PLplot, given a device it lacks, offers a menu on
// standard output and reads the choice from standard input.
std::optional<std::string> ChartDriverProblem(ChartFormat format) {
  constexpr int kMostDevices = 128;
  std::vector<const char*> menu(kMostDevices), names(kMostDevices);
  const char** menuData = menu.data();
  const char** nameData = names.data();
  int count = kMostDevices;
  plgDevs(&menuData, &nameData, &count);
  const std::string_view wanted = ChartDeviceName(format);
  for (int i = 0; i < count; ++i) {
    if (names[static_cast<std::size_t>(i)] == wanted) return std::nullopt;
  }
  return "PLplot has no " + std::string(wanted) + " driver (Debian package " +
         FactsOf(format).package + ")";
}

}  // namespace kalidrox
