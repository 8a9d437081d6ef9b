/*
 * Checks the tolerance, sample count and limit options against the converted entries and gathers
 * them into one request, or returns the first problem found. Each tolerance is taken apart step by
 * step: the symbol, the distribution after the last colon, the sign, the percent mark, and what is
 * left must be a number. The band is then stored as a nominal value and a half width, so that the
 * sampling needs neither the text nor the percentage.
 */
#include "calc/run/tolerance_request.h"

#include <algorithm>

#include "calc/read/data_file.h"
#include "calc/read/message_text.h"
#include "calc/read/parameter_symbols.h"
#include "calc/run/varied_entry.h"
#include "format/number_text.h"
#include "input/text_to_real.h"

namespace kalidrox {
namespace {

ToleranceRequestReading Refused(int field, const std::string& what) {
  return {std::nullopt, InputProblem{InputProblem::Kind::BadTolerance, field, what}};
}

// The tolerance text after its sign: "±", "+-" or "+/-".
bool StripPlusMinus(std::string_view& text) {
  // The size of a sign counts bytes, not characters, so a "±" encoded in several bytes is removed
  // whole. A text without a sign is left as it was.
  for (std::string_view sign : {"±", "+-", "+/-"}) {
    if (text.starts_with(sign)) {
      text.remove_prefix(sign.size());
      return true;
    }
  }
  return false;
}

// Holds the tolerance or, when there is none, the full message with the option in front.
struct OneToleranceReading {
  std::optional<InputTolerance> tolerance;
  std::string problem;
};

OneToleranceReading ReadOneTolerance(const std::string& given, const DataSet& data) {
  const std::string option = "--tolerance " + QuoteForMessage(given) + ": ";
  std::string_view symbol, text;
  if (!SplitAssignment(given, symbol, text)) {
    return {std::nullopt, option + "expected SYMBOL=±VALUE, for example dA=±0.0002 or rA=±5%"};
  }
  const int field = FieldForSymbol(symbol);
  if (field == 0) return {std::nullopt, option + "there is no symbol " + std::string(symbol)};
  if (!TakesPart(field, data.contact)) {
    return {std::nullopt,
            option + (field == field::eE
                          ? "eE changes no result, so a tolerance on it means nothing"
                          : std::string(symbol) + " takes part only with a contact (contact=TAK)")};
  }
  InputTolerance tolerance;
  tolerance.field = field;
  tolerance.text = given;
  // The distribution has to come off first, because the percent mark is looked for at the end of
  // the text: "±5%:normal" becomes "±5%". Without a colon the shape stays uniform.
  if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    const std::string_view shape = text.substr(colon + 1);
    if (shape == "normal") {
      tolerance.shape = ToleranceShape::Normal;
    } else if (shape != "uniform") {
      return {std::nullopt, option + "the distribution is uniform or normal, not " +
                                QuoteForMessage(std::string(shape))};
    }
    text = text.substr(0, colon);
  }
  if (!StripPlusMinus(text)) {
    return {std::nullopt,
            option + "the tolerance starts with ± or +-, as in " + std::string(symbol) + "=±5%"};
  }
  const bool relative = text.ends_with('%');
  if (relative) text.remove_suffix(1);
  const TextToRealResult amount = TextToReal(text);
  // Zero passes and gives a band of a single value; the negated comparison refuses a NaN as well.
  if (!amount.valid || !(amount.value >= 0)) {
    return {std::nullopt, option + "the tolerance is a number of 0 or more"};
  }
  const ParameterField& entry = data.Field(field);
  tolerance.nominal = entry.value;
  // A percentage is taken of the entry's value: 200 with ±5% gives 200 * 5 / 100 = 10, a band from
  // 190 to 210. An edge that falls exactly on an accepted bound passes.
  tolerance.halfWidth = relative ? entry.value * amount.value / 100 : amount.value;
  const double lower = tolerance.nominal - tolerance.halfWidth;
  const double upper = tolerance.nominal + tolerance.halfWidth;
  if (lower < entry.lower || upper > entry.upper) {
    return {std::nullopt, option + std::string(symbol) + " would reach " + ShortestText(lower) +
                              " to " + ShortestText(upper) + ", past its accepted range " +
                              RangeText(field) + "; refused, not clipped"};
  }
  return {tolerance, {}};
}

}  // namespace

ToleranceRequestReading ReadToleranceRequest(const std::vector<std::string>& tolerances,
                                             long long samples, const std::string& limit,
                                             const DataSet& data) {
  ToleranceRequest request;
  for (const std::string& given : tolerances) {
    OneToleranceReading reading = ReadOneTolerance(given, data);
    if (!reading.tolerance) return Refused(0, reading.problem);
    const int field = reading.tolerance->field;
    // A sample writes its inputs into the entries one after another, so a second tolerance on the
    // same field would overwrite the value drawn for the first.
    if (std::ranges::any_of(request.inputs,
                            [&](const InputTolerance& t) { return t.field == field; })) {
      return Refused(field, "--tolerance " + QuoteForMessage(given) + ": " +
                                std::string(data.Field(field).symbol) + " has a tolerance already");
    }
    request.inputs.push_back(*reading.tolerance);
  }
  // The lower bound is twice the number of replicates: samples go to the replicates in turn, so
  // each one gets at least two.
  if (samples < kFewestToleranceSamples || samples > kMostToleranceSamples) {
    return Refused(0, "--samples " + std::to_string(samples) + ": from " +
                          std::to_string(kFewestToleranceSamples) + " to " +
                          std::to_string(kMostToleranceSamples));
  }
  request.samples = samples;
  // An empty limit leaves request.limit unset, and the run then works out no share of samples
  // above it.
  if (!limit.empty()) {
    std::string_view quantity, text;
    const std::string option = "--limit " + QuoteForMessage(limit) + ": ";
    if (!SplitAssignment(limit, quantity, text) || quantity != "hottest") {
      return Refused(0, option + "with --tolerance the limit is hottest=VALUE, in kelvin");
    }
    const TextToRealResult value = TextToReal(text);
    if (!value.valid) return Refused(0, option + "VALUE is not a number");
    request.limit = value.value;
    request.limitText = std::string(text);
  }
  return {request, std::nullopt};
}

}  // namespace kalidrox
