/*
 * Checks how a chart's file name and size text are read, and how both end up in the lines that set
 * the gnuplot terminal. Text that does not fit gives no value at all, not a default.
 */
#include "calc/chart/chart_format.h"

#include <gtest/gtest.h>

namespace kalidrox {
namespace {

TEST(ChartFormat, ComesFromTheExtensionInEitherCase) {
  const std::pair<const char*, ChartFormat> named[] = {
      {"chart.svg", ChartFormat::Svg},   {"out/Chart.PDF", ChartFormat::Pdf},
      {"a.b.png", ChartFormat::Png},     {"./x.Svg", ChartFormat::Svg},
      {"/tmp/p.pdf", ChartFormat::Pdf},  {"report/figure.tex", ChartFormat::Tex},
      {"chart.GP", ChartFormat::Script},
  };
  for (const auto& [path, format] : named) EXPECT_EQ(ChartFormatOf(path), format) << path;
  // The last extension decides, so chart.svg.txt is refused, and a name needs something before its
  // extension, which .svg and out/.png lack.
  for (const char* path : {"", "chart", "chart.jpg", "chart.svg.txt", ".svg", "out/.png",
                           "dir.svg/", "svg", "chart.svgz", ".gp", "chart.gpl"}) {
    EXPECT_EQ(ChartFormatOf(path), std::nullopt) << path;
  }
}

TEST(ChartFormat, SizeIsReadAsWidthByHeightWithinItsBounds) {
  const std::pair<const char*, std::pair<int, int>> sizes[] = {
      {"1000x700", {1000, 700}}, {"200x200", {200, 200}}, {"10000x10000", {10000, 10000}}};
  for (const auto& [text, size] : sizes) {
    const std::optional<ChartSize> read = ReadChartSize(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(std::make_pair(read->width, read->height), size) << text;
  }
  // Widths and heights run from 200 to 10000, so 199 and 10001 fall just outside. Signs, blanks,
  // exponents and a capital X are refused too.
  for (const char* text : {"", "1000", "1000x", "x700", "199x700", "1000x10001", "1000X700",
                           "+1000x700", "1000x700x", "1e3x700", "1000 x700", "-1000x700"}) {
    EXPECT_EQ(ReadChartSize(text), std::nullopt) << text;
  }
}

TEST(ChartFormat, PdfAndTexAreSizedInInchesAtAHundredPixels) {
  // 1050 pixels make 10.50 inches, and two decimals hold any whole number of pixels exactly.
  EXPECT_NE(TerminalLines(ChartFormat::Pdf, {1050, 705}, "").find("size 10.50in,7.05in"),
            std::string::npos);
  const std::string tex = TerminalLines(ChartFormat::Tex, {600, 400}, "it's.tex");
  EXPECT_NE(tex.find("cairolatex pdf size 6.00in,4.00in"), std::string::npos);
  // In gnuplot's single-quoted strings a quote is written twice.
  EXPECT_NE(tex.find("set output 'it''s.tex'"), std::string::npos);
  EXPECT_NE(TerminalLines(ChartFormat::Png, {640, 480}, "").find("size 640,480"),
            std::string::npos);
}

}  // namespace
}  // namespace kalidrox
