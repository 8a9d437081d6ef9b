/*
 * Connects the symbols a user types with field numbers, units and meanings. Field numbers run from
 * 1 to kFieldCount and 0 stands for no field, so each table lookup subtracts one.
 */
#include "calc/parameter_symbols.h"

#include <array>

#include "calc/ascii_text.h"
#include "input/data_set.h"

namespace kalidrox {
namespace {

struct Alias {
  std::string_view spelling;
  int field;
};

// ASCII spellings for the symbols a keyboard without Greek letters cannot type.
constexpr std::array<Alias, 3> kAliases = {{
    {"aA", field::aA},
    {"aB", field::aB},
    {"aC", field::aC},
}};

// In the order of the field numbers, like kMeanings: field 25 is entry 24 in both, "m" and the
// distance to the end of C. An entry too few would still compile and leave an empty text at the
// end, so both lists must change together with the fields.
constexpr std::array<std::string_view, kFieldCount> kUnits = {
    "m", "m", "Ωm", "W/mK", "N/m²", "-",   "1/K", "-", "m", "m", "Ωm", "W/mK", "-", "1/K",
    "-", "m", "Ωm", "W/mK", "-",    "1/K", "-",   "K", "K", "A", "m",  "N",    "-",
};

constexpr std::array<std::string_view, kFieldCount> kMeanings = {
    "diameter of element A",
    "distance from the centre to the end of A",
    "resistivity of A at 293.15 K",
    "thermal conductivity of A",
    "Brinell hardness of the contact material",
    "emissivity of A",
    "temperature coefficient of resistance of A",
    "skin-effect coefficient of A",
    "diameter of element B",
    "distance from the centre to the end of B",
    "resistivity of B at 293.15 K",
    "thermal conductivity of B",
    "emissivity of B",
    "temperature coefficient of resistance of B",
    "skin-effect coefficient of B",
    "diameter of element C",
    "resistivity of C at 293.15 K",
    "thermal conductivity of C",
    "emissivity of C",
    "temperature coefficient of resistance of C",
    "skin-effect coefficient of C",
    "path temperature at its outlet from the chamber",
    "temperature of the condensation screen",
    "current of the path",
    "distance from the centre to the end of C",
    "pressing force of the contact",
    "emissivity of the screen",
};

}  // namespace

// Matches exactly, case included, and tries the table's own symbols before the ASCII spellings. An
// unknown symbol gives 0.
int FieldForSymbol(std::string_view symbol) {
  for (int number = 1; number <= kFieldCount; ++number) {
    if (kParameters[static_cast<std::size_t>(number - 1)].symbol == symbol) return number;
  }
  for (const Alias& alias : kAliases) {
    if (alias.spelling == symbol) return alias.field;
  }
  return 0;
}

// Finds the proper spelling for a symbol typed in the wrong case: "AB" gives "aB". A correct
// symbol matches itself, so the answer is a hint only once the exact lookup has failed. Empty when
// nothing fits.
std::string_view SymbolWithOtherCase(std::string_view symbol) {
  for (const ParameterInfo& info : kParameters) {
    if (EqualIgnoringCase(info.symbol, symbol)) return info.symbol;
  }
  for (const Alias& alias : kAliases) {
    if (EqualIgnoringCase(alias.spelling, symbol)) return alias.spelling;
  }
  if (EqualIgnoringCase(kContactSymbol, symbol)) return kContactSymbol;
  return {};
}

// The field must be 1 to kFieldCount; the index is not checked, so a 0 from FieldForSymbol has to
// be sorted out before.
std::string_view FieldUnit(int field) { return kUnits[static_cast<std::size_t>(field - 1)]; }

std::string_view FieldMeaning(int field) { return kMeanings[static_cast<std::size_t>(field - 1)]; }

}  // namespace kalidrox
