/*
 * Checks that the format is chosen by the text after the last dot of the path in either case, and
 * that a name without a usable extension gives nullopt instead of a default.
 */
#include "calc/chart/chart_format.h"

#include <gtest/gtest.h>

namespace kalidrox {
namespace {

TEST(ChartFormat, ComesFromTheExtensionInEitherCase) {
  const std::pair<const char*, ChartFormat> named[] = {
      {"chart.svg", ChartFormat::Svg},  {"out/Chart.PDF", ChartFormat::Pdf},
      {"a.b.png", ChartFormat::Png},    {"./x.Svg", ChartFormat::Svg},
      {"/tmp/p.pdf", ChartFormat::Pdf},
  };
  for (const auto& [path, format] : named) EXPECT_EQ(ChartFormatOf(path), format) << path;
  // A dot that opens the file name starts no extension, so ".svg" and "out/.png" are refused.
  for (const char* path : {"", "chart", "chart.jpg", "chart.svg.txt", ".svg", "out/.png",
                           "dir.svg/", "svg", "chart.svgz"}) {
    EXPECT_EQ(ChartFormatOf(path), std::nullopt) << path;
  }
}

TEST(ChartFormat, EveryFormatHasItsDriver) {
  for (ChartFormat format : {ChartFormat::Svg, ChartFormat::Pdf, ChartFormat::Png}) {
    EXPECT_EQ(ChartDriverProblem(format), std::nullopt) << ChartDeviceName(format);
  }
}

}  // namespace
}  // namespace kalidrox
