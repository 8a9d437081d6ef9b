/*
 * Turns the arguments of --solve and --limit into a request, or into the first problem met. The
 * symbol is settled before the limit text is taken apart, so with both wrong only the symbol is
 * reported. One table ties each quantity to its option name and its wording, and serves both
 * reading and reporting.
 */
#include "calc/run/solve_request.h"

#include <algorithm>
#include <array>

#include "calc/read/ascii_text.h"
#include "calc/read/message_text.h"
#include "calc/read/parameter_symbols.h"
#include "calc/run/varied_entry.h"

namespace kalidrox {
namespace {

SolveRequestReading Refused(const std::string& what) {
  return {std::nullopt, InputProblem{InputProblem::Kind::BadSolve, 0, what}};
}

struct QuantityNames {
  LimitQuantity quantity;
  const char* name;   // as --limit names it
  const char* words;  // as the messages and reports name it
};

constexpr auto kQuantityNames = std::to_array<QuantityNames>({
    {LimitQuantity::Hottest, "hottest", "hottest temperature"},
    {LimitQuantity::Max, "max", "maximum temperature"},
    {LimitQuantity::Contact, "contact", "contact temperature"},
    {LimitQuantity::Centre, "centre", "centre temperature"},
});

// The result of the search is dereferenced without a test, so every LimitQuantity needs a row in
// the table.
const QuantityNames& NamesOf(LimitQuantity quantity) {
  return *std::ranges::find(kQuantityNames, quantity, &QuantityNames::quantity);
}

std::optional<LimitQuantity> ReadQuantity(std::string_view name) {
  for (const QuantityNames& names : kQuantityNames) {
    // The match is exact, capitals included: "Max" is refused.
    if (name == names.name) return names.quantity;
  }
  return std::nullopt;
}

}  // namespace

const char* LimitQuantityName(LimitQuantity quantity) { return NamesOf(quantity).name; }

const char* LimitQuantityWords(LimitQuantity quantity) { return NamesOf(quantity).words; }

SolveRequestReading ReadSolveRequest(std::string_view symbol, std::string_view limit,
                                     ContactMode contact) {
  SolveRequest request;
  const std::string solve = "--solve " + QuoteForMessage(symbol);
  request.field = FieldForSymbol(TrimBlanks(symbol));
  // Tested ahead of the field number, so the contact switch gets its own message whatever the
  // lookup returned.
  if (TrimBlanks(symbol) == kContactSymbol) {
    return Refused(solve + ": the contact switch has no values to solve for");
  }
  if (request.field == 0) {
    return Refused(solve + ": unknown symbol (see kalidrox-calc --help for the symbols)");
  }
  // Field 0 has returned by now, so the number can be used to look up the parameter. For eE the
  // ending about the missing contact is left off.
  if (!TakesPart(request.field, contact)) {
    const std::string name(Parameter(request.field).symbol);
    return Refused(solve + ": " + name + " (" + std::string(Parameter(request.field).meaning) +
                   ") takes no part in the computation" +
                   (request.field == field::eE ? "" : " without a contact (contact = NIE)"));
  }

  const std::string option = "--limit " + QuoteForMessage(limit);
  // The first = splits the text: "hottest = 378" gives the name hottest and the limit text 378,
  // while "max=3=4" leaves 3=4 to the number reading.
  const std::size_t equals = limit.find('=');
  if (equals == std::string_view::npos) {
    return Refused(option +
                   ": expected QUANTITY=VALUE with QUANTITY hottest, max, contact or "
                   "centre and VALUE in kelvin, for example hottest=378");
  }
  const std::string_view name = TrimBlanks(limit.substr(0, equals));
  const std::optional<LimitQuantity> quantity = ReadQuantity(name);
  if (!quantity) {
    return Refused(option + ": unknown quantity " + QuoteForMessage(name) +
                   " (hottest, max, contact or centre)");
  }
  if (*quantity == LimitQuantity::Contact && contact == ContactMode::NIE) {
    return Refused(option + ": there is no contact temperature without a contact (contact = NIE)");
  }
  request.quantity = *quantity;
  request.limitText = std::string(TrimBlanks(limit.substr(equals + 1)));
  const TextToRealResult value = TextToReal(request.limitText);
  if (!value.valid) {
    return Refused(option + ": the limit " + QuoteForMessage(request.limitText) +
                   " is not a number");
  }
  request.limit = value.value;
  // Success sets the request alone, Refused the problem alone.
  return {request, std::nullopt};
}

}  // namespace kalidrox
