/*
 * Puts one symbol and its text into a CalcInput, or returns the problem that kept it out.
 * ApplyEntry settles the contact first and then looks the symbol up as a numbered field; an
 * accepted entry stores its value together with its origin. The stored origin is what later marks
 * a repeat, so a refused entry, which leaves none, does not count as given.
 */
#include "calc/calc_input.h"

#include "calc/ascii_text.h"
#include "calc/message_text.h"
#include "calc/parameter_symbols.h"

namespace kalidrox {
namespace {

std::optional<ContactMode> ReadContact(std::string_view text) {
  if (EqualIgnoringCase(text, "TAK")) return ContactMode::TAK;
  if (EqualIgnoringCase(text, "NIE")) return ContactMode::NIE;
  return std::nullopt;
}

InputProblem Problem(InputProblem::Kind kind, int field, const EntryOrigin& origin,
                     const std::string& what) {
  return {kind, field, origin.Describe() + ": " + what};
}

std::string Assignment(std::string_view symbol, std::string_view text) {
  return std::string(symbol) + " = " + QuoteForMessage(text);
}

}  // namespace

std::string EntryOrigin::Describe() const {
  if (!option.empty()) return option;
  if (line > 0) return (file.empty() ? "" : file + ", ") + "line " + std::to_string(line);
  return {};
}

std::optional<InputProblem> ApplyEntry(CalcInput& input, std::string_view symbol,
                                       std::string_view text, const EntryOrigin& origin,
                                       bool allowRepeat) {
  using Kind = InputProblem::Kind;
  if (symbol == kContactSymbol) {
    const std::optional<ContactMode> contact = ReadContact(text);
    if (!contact) {
      return Problem(Kind::BadContact, 0, origin,
                     Assignment(symbol, text) +
                         ": expected TAK (a contact in the centre) or NIE (no contact)");
    }
    // The value is read before this check, so a repeated contact with an unreadable text is
    // reported as BadContact and not as a repeat.
    if (!allowRepeat && input.contactOrigin.IsGiven()) {
      return Problem(Kind::RepeatedSymbol, 0, origin,
                     "contact is given again (first on " + input.contactOrigin.Describe() + ")");
    }
    input.data.contact = *contact;
    input.contactOrigin = origin;
    return std::nullopt;
  }

  const int field = FieldForSymbol(symbol);
  if (field == 0) {
    std::string what = "unknown symbol " + QuoteForMessage(symbol);
    if (const std::string_view other = SymbolWithOtherCase(symbol); !other.empty()) {
      what += " (symbols are case-sensitive: did you mean " + std::string(other) + "?)";
    } else {
      what += " (see kalidrox-calc --help for the symbols)";
    }
    return Problem(Kind::UnknownSymbol, 0, origin, what);
  }
  const std::string_view name = input.data.Field(field).symbol;
  if (text.size() > kMaxEntryLength) {
    // A text stored earlier stays in place; the flag records that a newer one was refused, until
    // an accepted entry clears it.
    input.refused[static_cast<std::size_t>(field - 1)] = true;
    return Problem(Kind::TextTooLong, field, origin,
                   Assignment(name, text) + ": the text has " + std::to_string(text.size()) +
                       " characters, at most " + std::to_string(kMaxEntryLength) + " are accepted");
  }
  // Fields count from 1 and the arrays from 0. This is a reference because the assignment at the
  // end must reach the stored origin.
  EntryOrigin& previous = input.origins[static_cast<std::size_t>(field - 1)];
  if (!allowRepeat && previous.IsGiven()) {
    return Problem(Kind::RepeatedSymbol, field, origin,
                   std::string(name) + " is given again (first on " + previous.Describe() + ")");
  }
  input.data.Field(field).text = std::string(text);
  input.refused[static_cast<std::size_t>(field - 1)] = false;
  previous = origin;
  return std::nullopt;
}

}  // namespace kalidrox
