/*
 * Puts a finished solve into words, once as separate messages and once as a labelled text report.
 * Both public functions read the same SolveRun and build their lines from the same small helpers,
 * so the symbol, the range and the end values read alike in both. They lean on two rules of the
 * run: failures[i] belongs to search.failed[i], and an empty crossings list selects the wording
 * for a solve without a solution.
 */
#include "calc/report/reports.h"
#include "calc/report/solve_reports.h"
#include "calc/run/sweep_plan.h"
#include "format/figure_texts.h"
#include "format/real_to_text.h"
#include "input/parameter_table.h"

namespace kalidrox {
namespace {

std::string SymbolOf(const SolveRun& run) {
  return std::string(Parameter(run.request.field).symbol);
}

// Brings its own leading blank and brackets, because it is set directly behind a figure.
std::string UnitOf(const SolveRun& run) {
  return " [" + std::string(Parameter(run.request.field).quantity.unit) + "]";
}

std::string Kelvin(double temperature) { return RealToText(temperature, 0, 2) + " K"; }

std::string Range(const SolveRun& run) {
  return SymbolOf(run) + " from " + EntryTextFor(run.range.lower) + " to " +
         EntryTextFor(run.range.upper);
}

std::string Limit(const SolveRun& run) {
  return std::string(LimitQuantityWords(run.request.quantity)) + " = " + run.request.limitText +
         " K";
}

// An end without a temperature still names its value, so that the reader sees which end failed.
// With a quantity of 353.15 at the value 10 this gives "353.15 K at X = 10", X being the symbol;
// without one, "not computed at X = 10".
std::string AtEnd(const SolveRun& run, const LimitProbe& end) {
  const std::string at = "at " + SymbolOf(run) + " = " + EntryTextFor(end.value);
  return end.quantity ? Kelvin(*end.quantity) + " " + at : "not computed " + at;
}

std::string Ends(const SolveRun& run) {
  return AtEnd(run, run.search.atLower) + ", " + AtEnd(run, run.search.atUpper);
}

std::string Stretch(const SolveRun& run, const FailedStretch& stretch) {
  return SymbolOf(run) + " from " + EntryTextFor(stretch.from) + " to " + EntryTextFor(stretch.to);
}

// Called only when there are no crossings. A failed run gets the last wording, which limits the
// claim to the values that were computed: a crossing may still lie inside a stretch that failed.
std::string NoCrossing(const SolveRun& run) {
  switch (StatusOf(run)) {
    case SolveStatus::NotReached:
      return "none: the limit is not reached";
    case SolveStatus::Exceeded:
      return "none: the limit is exceeded over the whole range";
    case SolveStatus::Solved:
    case SolveStatus::Failed:
      break;
  }
  return "none where the computation succeeds";
}

// A limit on the maximum leaves out the contact: where the contact stands
// above the limit at a crossing, the rating is not safe by it.
std::optional<std::string> ContactAboveMaxLimit(const SolveRun& run, const SweepRow& row) {
  // The comparison is strict and negated: a contact exactly at the limit gives no warning, and
  // neither does a NaN. With a limit of 400 K a contact at 410 K is reported, one at 400 K is not.
  // For NIE the contact's figure is not looked at.
  if (run.request.quantity != LimitQuantity::Max || run.contact == ContactMode::NIE ||
      !(row.contactTemperature > run.request.limit)) {
    return std::nullopt;
  }
  return "at " + SymbolOf(run) + " = " + row.text + " the contact stands at " +
         Kelvin(row.contactTemperature) + ", above the limit of " + run.request.limitText +
         " K; --limit hottest=" + run.request.limitText + " holds the contact to it too";
}

std::string Crossing(const SolveRun& run, const SweepRow& row) {
  std::string text = ReportLine(SymbolOf(run) + " at the limit:", row.text, UnitOf(run).c_str());
  text += ReportLine("Hottest temperature:", RealToText(row.hottestTemperature, 7, 2), " [K]");
  text += ReportLine("Maximum temperature:", RealToText(row.maxTemperature, 7, 2), " [K]");
  if (run.contact == ContactMode::TAK) {
    text += ReportLine("Contact temperature:", RealToText(row.contactTemperature, 7, 2), " [K]");
    text +=
        ReportLine("Contact resistance:", ContactResistanceText(row.contactResistance), " [mΩ]");
  } else {
    text += ReportLine("Centre temperature:", RealToText(row.centreTemperature, 7, 2), " [K]");
  }
  text += ReportLine("Passes:", std::to_string(row.passes), "");
  // The same function supplies the warning in SolveMessages, so both outputs warn of the same
  // crossings in the same words.
  if (std::optional<std::string> hotter = ContactAboveMaxLimit(run, row)) {
    text += ReportLine("Warning:", *hotter, "");
  }
  return text;
}

}  // namespace

std::vector<std::string> SolveMessages(const SolveRun& run) {
  std::vector<std::string> messages;
  // The two lists are walked with one index: search.failed gives the stretch, failures the reason.
  // An entry missing from search.failed would be read past its end.
  for (std::size_t i = 0; i < run.failures.size(); ++i) {
    messages.push_back(Stretch(run, run.search.failed[i]) +
                       " cannot be computed: " + FailureReason(run.failures[i]));
  }
  const std::string quantity = LimitQuantityWords(run.request.quantity);
  // One crossing needs no message, only several do. Nothing is sorted here, so the closing words
  // about the smallest hold only while run.crossings is in ascending order.
  if (run.crossings.size() > 1) {
    std::string values;
    for (const SweepRow& crossing : run.crossings) {
      values += (values.empty() ? "" : ", ") + crossing.text;
    }
    messages.push_back("the " + quantity + " meets " + run.request.limitText + " K at " +
                       std::to_string(run.crossings.size()) + " values of " + SymbolOf(run) +
                       " (it rises and falls over the range): " + values +
                       "; the smallest comes first");
  }
  // Every crossing is checked by itself, since the contact can stand above the limit at one and
  // below it at another.
  for (const SweepRow& crossing : run.crossings) {
    if (std::optional<std::string> hotter = ContactAboveMaxLimit(run, crossing)) {
      messages.push_back("warning: " + *hotter);
    }
  }
  switch (StatusOf(run)) {
    case SolveStatus::NotReached:
      messages.push_back("the " + quantity + " stays below " + run.request.limitText + " K for " +
                         Range(run) + " (" + Ends(run) + ")");
      break;
    case SolveStatus::Exceeded:
      messages.push_back("the " + quantity + " is above " + run.request.limitText +
                         " K already for all " + Range(run) + " (" + Ends(run) + ")");
      break;
    case SolveStatus::Failed:
      // A failed run can still have crossings. Then the stretches listed at the start say enough,
      // and this line would contradict the values found.
      if (run.crossings.empty()) {
        messages.push_back("the " + quantity + " does not meet " + run.request.limitText +
                           " K where the computation succeeds");
      }
      break;
    case SolveStatus::Solved:
      break;
  }
  return messages;
}

std::string SolveReportText(const SolveRun& run) {
  // The string from UnitOf is a temporary that lives until the end of the full expression, so its
  // c_str() holds through the call.
  std::string text = ReportLine("Solved for:", Range(run), UnitOf(run).c_str());
  text += ReportLine("Limit:", Limit(run), "");
  text += ReportLine("At the ends:", Ends(run), "");
  for (std::size_t i = 0; i < run.failures.size(); ++i) {
    text += ReportLine(
        "Not computed:",
        Stretch(run, run.search.failed[i]) + " (" + StatusName(run.failures[i].status) + ")", "");
  }
  text += ReportLine("Computations:", std::to_string(run.search.computations), "");
  // Without a crossing the report ends here with the reason in place of the value; otherwise one
  // block per crossing follows, each set off by a newline.
  if (run.crossings.empty()) {
    return text + ReportLine(SymbolOf(run) + " at the limit:", NoCrossing(run), "");
  }
  for (const SweepRow& crossing : run.crossings) text += "\n" + Crossing(run, crossing);
  return text;
}

}  // namespace kalidrox
