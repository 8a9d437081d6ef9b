#pragma once

#include "console/console.h"

namespace kalidrox {

// The top and the sides of a frame round the whole screen: on row 1 the
// title in AttrInverse, centred between double lines from "╒" to "╕"; "│"
// in the first and the last column of rows 2-24. The bottom line is each
// screen's own. Leaves AttrNormal in force.
void DrawTitledFrame(Console& console, PcText title);

}  // namespace kalidrox
