/*
 * Helps to vary one entry of an input while the others stay: the range open to it, whether it
 * takes part, and a changed copy.
 */
#include "calc/run/varied_entry.h"

#include <algorithm>

namespace kalidrox {

EntryRange RangeWithOthersKept(const DataSet& data, int field) {
  const ParameterField& entry = data.Field(field);
  EntryRange range{entry.lower, entry.upper};
  // Keeps h1 <= h2 <= h3: with h1 = 2 and h3 = 5, h2 stays within 2 to 5 even where its own limits
  // are wider.
  if (field == field::h1) range.upper = std::min(range.upper, data.Value(field::h2));
  if (field == field::h2) {
    range.lower = std::max(range.lower, data.Value(field::h1));
    range.upper = std::min(range.upper, data.Value(field::h3));
  }
  if (field == field::h3) range.lower = std::max(range.lower, data.Value(field::h2));
  return range;
}

bool TakesPart(int field, ContactMode contact) {
  if (field == field::eE) return false;
  return contact == ContactMode::TAK || (field != field::H && field != field::F);
}

CalcInput WithEntry(const CalcInput& base, int field, const std::string& text,
                    const std::string& option) {
  CalcInput input = base;
  input.data.Field(field).text = text;
  // Field numbers start at 1, the indices here at 0. The refusal mark is cleared because the text
  // it stood for is replaced.
  input.refused[static_cast<std::size_t>(field - 1)] = false;
  input.origins[static_cast<std::size_t>(field - 1)] = EntryOrigin{{}, 0, option};
  return input;
}

}  // namespace kalidrox
