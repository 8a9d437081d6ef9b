#include "calc/chart/chart_format.h"

#include <plplot/plplot.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace kalidrox {

std::optional<ChartFormat> ChartFormatOf(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, ChartFormat>, 3> kExtensions = {{
      {".svg", ChartFormat::Svg},
      {".pdf", ChartFormat::Pdf},
      {".png", ChartFormat::Png},
  }};
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const auto& [extension, format] : kExtensions) {
    if (name.size() <= extension.size()) continue;
    std::string tail(name.substr(name.size() - extension.size()));
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (tail == extension) return format;
  }
  return std::nullopt;
}

// SVG from PLplot's own driver, which keeps texts as text; PDF and PNG from
// its cairo drivers.
const char* ChartDeviceName(ChartFormat format) {
  switch (format) {
    case ChartFormat::Svg:
      return "svg";
    case ChartFormat::Pdf:
      return "pdfcairo";
    case ChartFormat::Png:
      return "pngcairo";
  }
  return "svg";
}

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
         (format == ChartFormat::Svg ? "libplplot17" : "plplot-driver-cairo") + ")";
}

}  // namespace kalidrox
