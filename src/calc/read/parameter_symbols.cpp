/*
 * Maps symbols to field numbers and back by searching the parameter table and a short table of
 * aliases. SymbolWithOtherCase also matches an exact spelling, so it gives a useful hint only
 * after FieldForSymbol has found nothing.
 */
#include "calc/read/parameter_symbols.h"

#include <array>

#include "calc/read/ascii_text.h"
#include "input/data_set.h"

namespace kalidrox {
namespace {

struct Alias {
  std::string_view spelling;
  int field;
};

// ASCII spellings for the symbols a keyboard without Greek letters cannot type.
constexpr auto kAliases = std::to_array<Alias>({
    {"aA", field::aA},
    {"aB", field::aB},
    {"aC", field::aC},
});

}  // namespace

int FieldForSymbol(std::string_view symbol) {
  for (const ParameterInfo& info : kParameters) {
    if (info.symbol == symbol) return info.number;
  }
  for (const Alias& alias : kAliases) {
    if (alias.spelling == symbol) return alias.field;
  }
  return 0;
}

std::string_view DataFileSymbol(int field) {
  // The aliases come first here, the reverse of FieldForSymbol, so that a field with an ASCII
  // spelling is written with it.
  for (const Alias& alias : kAliases) {
    if (alias.field == field) return alias.spelling;
  }
  return Parameter(field).symbol;
}

std::string_view SymbolWithOtherCase(std::string_view symbol) {
  for (const ParameterInfo& info : kParameters) {
    if (EqualIgnoringCase(info.symbol, symbol)) return info.symbol;
  }
  for (const Alias& alias : kAliases) {
    if (EqualIgnoringCase(alias.spelling, symbol)) return alias.spelling;
  }
  // Not a field, but included so that "Contact" is answered with "contact".
  if (EqualIgnoringCase(kContactSymbol, symbol)) return kContactSymbol;
  return {};
}

}  // namespace kalidrox
