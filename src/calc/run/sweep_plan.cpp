/*
 * Turns the argument of a sweep option into a checked plan, and the plan into the values and entry
 * texts of its rows. ReadSweepPlan stops at the first problem and returns either the plan or that
 * problem. SweepValue and SweepText work from the plan and an index alone and keep nothing between
 * calls, so rows can be computed in whatever order the threads reach them. EntryTextOf does not
 * depend on a plan: it fits a double into the length an entry may have.
 */
#include "calc/run/sweep_plan.h"

#include <charconv>
#include <cmath>

#include "calc/read/ascii_text.h"
#include "calc/read/message_text.h"
#include "calc/read/parameter_symbols.h"
#include "format/number_forms.h"
#include "input/data_set.h"

namespace kalidrox {
namespace {

SweepPlanReading Refused(const std::string& option, const std::string& what) {
  return {std::nullopt, InputProblem{InputProblem::Kind::BadSweep, 0, option + ": " + what}};
}

// The whole text has to be a decimal integer: "21x", "1e3", "+5" and an empty text give nothing,
// and so does a number too large for long long.
std::optional<long long> ReadCount(std::string_view text) {
  long long count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return count;
}

}  // namespace

SweepPlanReading ReadSweepPlan(std::string_view argument, bool logarithmic) {
  SweepPlan plan;
  plan.logarithmic = logarithmic;
  plan.option =
      std::string(logarithmic ? "--sweep-log " : "--sweep ") + QuoteForMessage(argument, 200);
  const std::string expected = "expected SYMBOL=FROM:TO:N, for example I=1000:3000:21";

  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos) return Refused(plan.option, expected);
  const std::string_view symbol = TrimBlanks(argument.substr(0, equals));
  std::string_view rest = argument.substr(equals + 1);
  const std::size_t firstColon = rest.find(':');
  const std::size_t secondColon =
      firstColon == std::string_view::npos ? firstColon : rest.find(':', firstColon + 1);
  if (secondColon == std::string_view::npos) return Refused(plan.option, expected);
  const std::string_view fromText = TrimBlanks(rest.substr(0, firstColon));
  const std::string_view toText =
      TrimBlanks(rest.substr(firstColon + 1, secondColon - firstColon - 1));
  // A third colon is not looked for: it stays in this text, so "I=1:2:3:4" is refused because
  // "3:4" is no whole number.
  const std::string_view countText = TrimBlanks(rest.substr(secondColon + 1));

  plan.field = FieldForSymbol(symbol);
  if (plan.field == 0) {
    const std::string what = symbol == kContactSymbol
                                 ? std::string("the contact switch cannot be swept")
                                 : "unknown symbol " + QuoteForMessage(symbol);
    return Refused(plan.option, what + " (" + expected + ")");
  }
  const TextToRealResult from = TextToReal(fromText), to = TextToReal(toText);
  if (!from.valid)
    return Refused(plan.option, "FROM " + QuoteForMessage(fromText) + " is not a number");
  if (!to.valid) return Refused(plan.option, "TO " + QuoteForMessage(toText) + " is not a number");
  plan.from = from.value;
  plan.to = to.value;
  const std::optional<long long> count = ReadCount(countText);
  if (!count || *count < 1 || *count > kMaxSweepCount) {
    return Refused(plan.option, "N " + QuoteForMessage(countText) +
                                    " must be a whole number from 1 to " +
                                    std::to_string(kMaxSweepCount));
  }
  plan.count = *count;
  if (logarithmic && !(plan.from > 0 && plan.to > 0)) {
    return Refused(plan.option, "a logarithmic sweep needs FROM and TO above 0");
  }
  return {plan, std::nullopt};
}

double SweepValue(const SweepPlan& plan, long long index) {
  // Tested before the other end, so that a sweep of one value gives FROM and does not go on to
  // divide by count - 1 = 0. In I=1000:3000:21, index 10 has t = 10 / 20 = 0.5 and gives 2000.
  if (index == 0) return plan.from;
  if (index == plan.count - 1) return plan.to;
  const double t = static_cast<double>(index) / static_cast<double>(plan.count - 1);
  if (plan.logarithmic) {
    return std::exp(std::log(plan.from) + (std::log(plan.to) - std::log(plan.from)) * t);
  }
  return plan.from * (1 - t) + plan.to * t;
}

EntryText EntryTextOf(double value) {
  EntryText text;
  const NumberForms forms(value);
  char* const begin = text.chars_.data();
  char* last = forms.WriteShortest(begin);
  text.shortest_ = last - begin <= static_cast<long>(kMaxEntryLength);
  // Entered only when the shortest form is too long: each pass overwrites the buffer at a lower
  // precision until the text fits. The flag set here is that of the last form written, while
  // shortest_ was settled before and stays false.
  for (int precision = 15; last - begin > static_cast<long>(kMaxEntryLength) && precision > 0;
       --precision) {
    const NumberForms::General general = forms.WriteGeneral(begin, precision);
    last = general.end;
    text.shortestOfItsOwnValue_ = general.shortestOfItsOwnValue;
  }
  text.size_ = static_cast<std::size_t>(last - begin);
  return text;
}

std::string EntryTextFor(double value) { return std::string(EntryTextOf(value).View()); }

EntryText SweepText(const SweepPlan& plan, long long index) {
  return EntryTextOf(SweepValue(plan, index));
}

}  // namespace kalidrox
