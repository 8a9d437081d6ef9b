/*
 * Builds the opening lines that the charts' gnuplot scripts share, and the pieces of text they
 * use. FrameLines puts the terminal lines of the ChartStyle first, then the settings of the frame,
 * then one label for each caption line. The title, axis labels and caption pass through
 * ChartStyle::Text, which spells them for LaTeX when the style asks for it and then quotes them
 * for gnuplot.
 */
#include "calc/chart/chart_script.h"

#include <array>
#include <string_view>

#include "calc/chart/gnuplot_text.h"
#include "format/real_to_text.h"

namespace kalidrox {
namespace {

struct LatexSpelling {
  std::string_view text;
  std::string_view latex;
};

// The characters of the charts' texts that LaTeX reads otherwise or does
// not know in its default fonts.
constexpr auto kLatexSpellings = std::to_array<LatexSpelling>({
    {"\\", "\\textbackslash{}"},
    {"#", "\\#"},
    {"$", "\\$"},
    {"%", "\\%"},
    {"&", "\\&"},
    {"_", "\\_"},
    {"{", "\\{"},
    {"}", "\\}"},
    {"~", "\\textasciitilde{}"},
    {"^", "\\textasciicircum{}"},
    {"α", "$\\alpha$"},
    {"Ω", "$\\Omega$"},
    {"²", "$^{2}$"},
    {"³", "$^{3}$"},
    {"⁻", "$^{-}$"},
});

// Goes through the text once and never reads its own output again, so the backslash and braces of
// a replacement are not escaped a second time: "5%" becomes "5\%", "m²" becomes "m$^{2}$".
std::string LatexText(std::string_view text) {
  std::string latex;
  while (!text.empty()) {
    bool spelt = false;
    for (const LatexSpelling& spelling : kLatexSpellings) {
      if (text.starts_with(spelling.text)) {
        latex += spelling.latex;
        text.remove_prefix(spelling.text.size());
        spelt = true;
        break;
      }
    }
    if (!spelt) {
      // Bytes without a spelling are copied one at a time. A longer UTF-8 character still arrives
      // whole, as its later bytes cannot begin an entry of the table.
      latex += text.front();
      text.remove_prefix(1);
    }
  }
  return latex;
}

}  // namespace

std::string ChartStyle::Text(const std::string& text) const {
  // The single quotes of GnuplotString keep the backslashes of the LaTeX spelling as they are.
  return GnuplotString(latex ? LatexText(text) : text);
}

// The quotes are needed: outside them gnuplot would take the # of a colour as the start of a
// comment.
std::string Colour(const char* colour) { return std::string("lc rgb ") + GnuplotString(colour); }

std::string KelvinText(double temperature) { return RealToText(temperature, 0, 2) + " K"; }

std::string FrameLines(const ChartStyle& style, const std::string& title, const std::string& xLabel,
                       const std::string& yLabel, const std::vector<std::string>& caption) {
  // Used for both the bottom margin and the places of the caption lines, so the two stay in step.
  // Two lines give a margin of 4 + 2.8 = 6.8, with the lines at heights 2.8 and 1.4 from the
  // bottom of the page; an empty caption leaves the margin at 4.
  constexpr double kCaptionLine = 1.4;  // character heights
  const double captionLines = static_cast<double>(caption.size());
  std::string lines =
      style.terminal +
      "set encoding utf8\n"
      "set label " +
      style.Text(title) +
      " at screen 0.5, screen 0.975 center\n"
      "set xlabel " +
      style.Text(xLabel) +
      "\n"
      "set ylabel " +
      style.Text(yLabel) +
      "\n"
      "set format x '%g'\n"
      "set format y '%g'\n"
      "set xtics nomirror out\n"
      "set ytics nomirror out\n"
      "set mxtics\n"
      "set mytics\n"
      "set border 3\n"
      "set grid xtics ytics lt 1 lw 0.5 " +
      Colour(ink::kGrid) +
      "\n"
      "set tmargin 5\n"
      "set key at screen 0.5, screen 0.945 center top horizontal reverse Left samplen 2 "
      "width 2\n"
      "set lmargin 10\n"
      "set rmargin 4\n"
      "set bmargin " +
      GnuplotNumber(4 + kCaptionLine * captionLines) + "\n";
  // The first line gets the greatest height, so the caption reads downwards. The labels carry no
  // tag, so gnuplot gives each a new one and none replaces the title.
  for (std::size_t i = 0; i < caption.size(); ++i) {
    lines += "set label " + style.Text(caption[i]) + " at character 2, character " +
             GnuplotNumber(kCaptionLine * (captionLines - static_cast<double>(i))) + " left\n";
  }
  return lines;
}

}  // namespace kalidrox
