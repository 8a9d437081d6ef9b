#pragma once

#include <string_view>

#include "input/data_set.h"

namespace kalidrox {

// The field number (1-27) of a data-file symbol, 0 when there is none.
// Symbols are case-sensitive (H and h1 are different parameters); αA, αB
// and αC may also be written aA, aB and aC.
int FieldForSymbol(std::string_view symbol);

// The symbol a data file is written with: the form's, or its ASCII
// spelling where it has one (aA for αA).
std::string_view DataFileSymbol(int field);

// A symbol that differs from a known one only in letter case, or empty.
std::string_view SymbolWithOtherCase(std::string_view symbol);

// The word that selects the contact switch in a data file.
inline constexpr std::string_view kContactSymbol = "contact";

// The contact switch's setting as a data file gives it.
inline const char* ContactName(ContactMode contact) {
  return contact == ContactMode::TAK ? "TAK" : "NIE";
}

}  // namespace kalidrox
