/*
 * Stores one `symbol = text` pair in a CalcInput, or adds the reason why it cannot to the problem
 * list. The contact switch is handled first and apart, since it has no field number; any other
 * symbol is mapped to a 1-based field number, which indexes `origins` and `refused` as field - 1.
 * Texts are stored unparsed, so whether one is a number or in range is not decided here. A refused
 * entry leaves the text and origin of an earlier one standing.
 */
#include "calc/read/calc_input.h"

#include "calc/read/ascii_text.h"
#include "calc/read/message_text.h"
#include "calc/read/parameter_symbols.h"

namespace kalidrox {
namespace {

std::optional<ContactMode> ReadContact(std::string_view text) {
  for (ContactMode contact : {ContactMode::TAK, ContactMode::NIE}) {
    if (EqualIgnoringCase(text, ContactName(contact))) return contact;
  }
  return std::nullopt;
}

std::string Assignment(std::string_view symbol, std::string_view text) {
  return std::string(symbol) + " = " + QuoteForMessage(text);
}

}  // namespace

std::string EntryOrigin::Describe() const {
  if (!option.empty()) return option;
  if (line > 0) return (file.empty() ? "line " : file + ":") + std::to_string(line);
  return {};
}

void ApplyEntry(CalcInput& input, std::string_view symbol, std::string_view text,
                const EntryOrigin& origin, bool allowRepeat, ProblemList& problems) {
  using Kind = InputProblem::Kind;
  // The messages are made only while the list has room for them.
  const auto problem = [&](Kind kind, int field, auto what) {
    // Add calls the lambda before it returns or not at all, so the references captured here and by
    // `what` never outlive their objects.
    problems.Add(kind, field, [&] { return origin.Describe() + ": " + what(); });
  };
  if (symbol == kContactSymbol) {
    const std::optional<ContactMode> contact = ReadContact(text);
    if (!contact) {
      return problem(Kind::BadContact, 0, [&] {
        return Assignment(symbol, text) +
               ": expected TAK (a contact in the centre) or NIE (no contact)";
      });
    }
    // Tested after the value, so a second contact line with a bad word is reported as BadContact,
    // not as a repeat.
    if (!allowRepeat && input.contactOrigin.IsGiven()) {
      return problem(Kind::RepeatedSymbol, 0, [&] {
        return "contact is given again (first on " + input.contactOrigin.Describe() + ")";
      });
    }
    input.data.contact = *contact;
    input.contactOrigin = origin;
    return;
  }

  const int field = FieldForSymbol(symbol);
  if (field == 0) {
    return problem(Kind::UnknownSymbol, 0, [&] {
      std::string what = "unknown symbol " + QuoteForMessage(symbol);
      if (const std::string_view other = SymbolWithOtherCase(symbol); !other.empty()) {
        what += " (symbols are case-sensitive: did you mean " + std::string(other) + "?)";
      } else {
        what += " (see kalidrox-calc --help for the symbols)";
      }
      return what;
    });
  }
  // The field's own symbol, which can differ from the alias that was typed.
  const std::string_view name = input.data.Field(field).symbol;
  if (text.size() > kMaxEntryLength) {
    // No origin is recorded, so a later entry for this field does not count as a repeat because of
    // this one.
    input.refused[static_cast<std::size_t>(field - 1)] = true;
    return problem(Kind::TextTooLong, field, [&] {
      return Assignment(name, text) + ": the text has " + std::to_string(text.size()) +
             " characters, at most " + std::to_string(kMaxEntryLength) + " are accepted";
    });
  }
  EntryOrigin& previous = input.origins[static_cast<std::size_t>(field - 1)];
  if (!allowRepeat && previous.IsGiven()) {
    return problem(Kind::RepeatedSymbol, field, [&] {
      return std::string(name) + " is given again (first on " + previous.Describe() + ")";
    });
  }
  input.data.Field(field).text = std::string(text);
  // An accepted text lifts the mark that an earlier, too long one left.
  input.refused[static_cast<std::size_t>(field - 1)] = false;
  previous = origin;
}

}  // namespace kalidrox
