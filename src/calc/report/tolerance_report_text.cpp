/*
 * Lays out a tolerance run as a text report: the inputs, the sample counts, the spreads with their
 * errors, the share above the limit, the failures and the variance shares. The table of spreads
 * has its header in ToleranceReportText and its lines in SpreadLines, so the widths in both must
 * agree. Parts without content are left out, except for the variance shares, which end with a line
 * for the rest.
 */
#include <array>
#include <cstdio>

#include "calc/report/reports.h"
#include "calc/report/text_columns.h"
#include "calc/report/tolerance_reports.h"
#include "format/number_text.h"
#include "format/real_to_text.h"

namespace kalidrox {
namespace {

// Builds two lines side by side, the figures and below them their standard errors, so that each
// error stands under its figure. The widths are those of the header: 16 for the label, 9 each for
// mean and sd, 10 for each percentile.
std::string SpreadLines(const char* label, const Spread& spread) {
  std::string value = PadRight(label, 16) + RealToText(spread.mean.value, 9, 3) +
                      RealToText(spread.standardDeviation.value, 9, 3);
  std::string error = PadRight("", 16) + RealToText(spread.mean.error, 9, 3) +
                      RealToText(spread.standardDeviation.error, 9, 3);
  for (const Estimate& percentile : spread.percentiles) {
    value += RealToText(percentile.value, 10, 3);
    error += RealToText(percentile.error, 10, 3);
  }
  return value + "\n" + error + "\n";
}

// Six significant digits: a tolerance of 5 % of 1.75e-8 is 8.75e-10.
std::string Rounded(double value) {
  // With six digits, sign, point and exponent the text is far shorter than 32 characters, so it is
  // not cut.
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.6g", value);
  return text.data();
}

// Takes a share as a fraction: 0.0123 becomes 1.23 %.
std::string Percent(double share) { return RealToText(100 * share, 0, 2) + " %"; }

}  // namespace

std::string ToleranceReportText(const ToleranceRun& run) {
  const DataSet& data = run.nominal.data;
  std::string text = "Tolerances:\n";
  for (const InputTolerance& input : run.request.inputs) {
    const ParameterField& entry = data.Field(input.field);
    text += "  " + PadRight(input.text, 22) + " on " + PadRight(entry.text, 16) + " ± " +
            PadRight(Rounded(input.halfWidth), 10) + " " +
            (input.shape == ToleranceShape::Normal ? "normal (the tolerance as 3σ, cut there)"
                                                   : "uniform") +
            "\n";
  }
  text += "\n" + ReportLine("Samples:", std::to_string(run.request.samples), "") +
          ReportLine("Computed:", std::to_string(run.computed), "") + "  (" +
          std::to_string(kToleranceReplicates) +
          " replicates of a Sobol sequence, each with a random shift; under\n"
          "  each figure its standard error from the spread of the replicates)\n\n";
  // The literal gives mean and sd nine characters each, the widths SpreadLines uses.
  text += PadRight("[K]", 16) + "     mean       sd";
  for (double percent : kSpreadPercents) text += PadLeft(ShortestText(percent) + " %", 10);
  text += "\n";
  if (run.computed > 0) {
    text += SpreadLines("hottest", run.hottest);
    text += SpreadLines("maximum", run.maximum);
    text += SpreadLines(run.contact == ContactMode::TAK ? "contact" : "centre", run.headline);
  }
  if (run.aboveLimit) {
    text += "\nAbove the limit of " + run.request.limitText +
            " K: " + Percent(run.aboveLimit->value) + " of the samples (95 % interval " +
            Percent(run.aboveLimit->lower) + " to " + Percent(run.aboveLimit->upper) + ")\n";
  }
  if (!run.failures.empty()) {
    text += "\nFailed samples:\n";
    for (const ToleranceFailures& failure : run.failures) {
      text += "  " + std::to_string(failure.count) + " " + StatusName(failure.status) +
              ", the first: " + failure.firstReason + "\n";
    }
  }
  text += "\nShares of the variance of the hottest temperature (first order):\n";
  // Adds up the listed shares so that the last line can show what they leave over.
  double explained = 0;
  for (const InputVarianceShare& share : run.shares) {
    text += "  " + PadRight(std::string(data.Field(share.field).symbol), 6) +
            RealToText(100 * share.share, 6, 1) + " %\n";
    explained += share.share;
  }
  // Shares of 0.6 and 0.3 leave 10.0 %. Where they add up to more than 1, say 1.02, the rest is
  // held at 0.0 instead of turning negative.
  text += "  " + PadRight("rest", 6) + RealToText(100 * std::max(0.0, 1 - explained), 6, 1) +
          " %  (interactions of the inputs)\n";
  return text;
}

}  // namespace kalidrox
