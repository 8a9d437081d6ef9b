/*
 * Turns a sweep argument into a SweepSpec and gives the value and entry text at each index of the
 * sweep. ReadSweepSpec cuts the argument at '=' and the colons, then checks the symbol, FROM, TO,
 * N and the logarithmic condition in that order; the first failure ends the reading with a problem
 * in place of a spec. SweepText chains SweepValue and EntryTextFor, so a row's entry is text of
 * the length a user could have entered.
 */
#include "calc/sweep_spec.h"

#include <charconv>
#include <cmath>

#include "calc/ascii_text.h"
#include "calc/message_text.h"
#include "calc/number_text.h"
#include "calc/parameter_symbols.h"
#include "input/data_set.h"

namespace kalidrox {
namespace {

SweepSpecReading Refused(const std::string& option, const std::string& what) {
  return {std::nullopt, InputProblem{InputProblem::Kind::kBadSweep, 0, option + ": " + what}};
}

// The whole text must be consumed: "21x" stops before its end and gives nothing, as do an empty
// text and a number too large for long long.
std::optional<long long> ReadCount(std::string_view text) {
  long long count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return count;
}

}  // namespace

SweepSpecReading ReadSweepSpec(std::string_view argument, bool logarithmic) {
  SweepSpec spec;
  spec.logarithmic = logarithmic;
  spec.option =
      std::string(logarithmic ? "--sweep-log " : "--sweep ") + QuoteForMessage(argument, 200);
  const std::string expected = "expected SYMBOL=FROM:TO:N, for example I=1000:3000:21";

  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos) return Refused(spec.option, expected);
  const std::string_view symbol = TrimBlanks(argument.substr(0, equals));
  std::string_view rest = argument.substr(equals + 1);
  const std::size_t firstColon = rest.find(':');
  // A missing first colon passes its npos on, so the single test below catches one or both
  // missing. In "1000:3000:21" the colons are at 4 and 9, giving FROM 0-3, TO 5-8 and N from 10; a
  // third colon stays in N and fails there.
  const std::size_t secondColon =
      firstColon == std::string_view::npos ? firstColon : rest.find(':', firstColon + 1);
  if (secondColon == std::string_view::npos) return Refused(spec.option, expected);
  const std::string_view fromText = TrimBlanks(rest.substr(0, firstColon));
  const std::string_view toText =
      TrimBlanks(rest.substr(firstColon + 1, secondColon - firstColon - 1));
  const std::string_view countText = TrimBlanks(rest.substr(secondColon + 1));

  spec.field = FieldForSymbol(symbol);
  if (spec.field == 0) {
    const std::string what = symbol == kContactSymbol
                                 ? std::string("the contact switch cannot be swept")
                                 : "unknown symbol " + QuoteForMessage(symbol);
    return Refused(spec.option, what + " (" + expected + ")");
  }
  const TextToRealResult from = TextToReal(fromText), to = TextToReal(toText);
  if (!from.valid)
    return Refused(spec.option, "FROM " + QuoteForMessage(fromText) + " is not a number");
  if (!to.valid) return Refused(spec.option, "TO " + QuoteForMessage(toText) + " is not a number");
  spec.from = from.value;
  spec.to = to.value;
  const std::optional<long long> count = ReadCount(countText);
  if (!count || *count < 1 || *count > kMaxSweepCount) {
    return Refused(spec.option, "N " + QuoteForMessage(countText) +
                                    " must be a whole number from 1 to " +
                                    std::to_string(kMaxSweepCount));
  }
  spec.count = *count;
  // The negated form also refuses values that are not numbers, which compare false.
  if (logarithmic && !(spec.from > 0 && spec.to > 0)) {
    return Refused(spec.option, "a logarithmic sweep needs FROM and TO above 0");
  }
  return {spec, std::nullopt};
}

double SweepValue(const SweepSpec& spec, long long index) {
  // The ends are returned exactly, without rounding from the formulas. Testing index 0 first also
  // keeps a sweep of one value, which is just FROM, away from the division by count - 1 = 0.
  if (index == 0) return spec.from;
  if (index == spec.count - 1) return spec.to;
  const double t = static_cast<double>(index) / static_cast<double>(spec.count - 1);
  if (spec.logarithmic) {
    // Equal steps of the logarithm are equal ratios: from 1 to 100 in 3 values, index 1 has t =
    // 0.5 and gives about 10.
    return std::exp(std::log(spec.from) + (std::log(spec.to) - std::log(spec.from)) * t);
  }
  // For 1000:3000:21, index 5 has t = 0.25 and gives 750 + 750 = 1500.
  return spec.from * (1 - t) + spec.to * t;
}

std::string EntryTextFor(double value) {
  std::string text = ShortestText(value);
  // Digits are dropped only until the text fits an entry of kMaxEntryLength: 1/3 takes 17
  // characters with 15 digits and fits with 14. The text may then stand for a slightly rounded
  // value.
  for (int precision = 15; text.size() > kMaxEntryLength && precision > 0; --precision) {
    char buffer[32];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    text.assign(buffer, result.ptr);
  }
  return text;
}

std::string SweepText(const SweepSpec& spec, long long index) {
  return EntryTextFor(SweepValue(spec, index));
}

}  // namespace kalidrox
