#pragma once

#include <string>

#include "calc/read/calc_input.h"

namespace kalidrox {

// The values one entry may take with every other entry kept: its accepted
// range, for a dimension narrowed by h1 <= h2 <= h3.
struct EntryRange {
  double lower = 0;
  double upper = 0;
};

// `data` holds converted values that passed the check (apart from `field`
// itself); the range is empty (lower > upper) when the other dimensions
// leave no room.
EntryRange RangeWithOthersKept(const DataSet& data, int field);

inline bool IsDimension(int field) {
  return field == field::h1 || field == field::h2 || field == field::h3;
}

// Whether the entry can change a result: eE never does, H and F only with a
// contact.
bool TakesPart(int field, ContactMode contact);

// `base` with entry `field` set to `text`, as `--set` would set it;
// `option` names the source in messages.
CalcInput WithEntry(const CalcInput& base, int field, const std::string& text,
                    const std::string& option);

}  // namespace kalidrox
