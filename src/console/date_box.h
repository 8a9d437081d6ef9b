#pragma once

#include <string_view>

#include "console/console.h"

namespace kalidrox {

// The run date's field of ten cells at the cursor, in AttrInverse: a blank,
// the six characters of the stamp, three blanks. The data form and the date
// box show it in columns 70-79 of row 24. Leaves AttrNormal in force.
void DateField(Console& console, std::string_view runDateStamp);

// The small box with the run date in the bottom-right corner of the
// computation and results screens. Leaves AttrNormal in force.
void DateBox(Console& console, std::string_view runDateStamp);

}  // namespace kalidrox
