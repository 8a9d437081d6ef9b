#pragma once

#include <cstdint>
#include <initializer_list>

#include "console/console.h"

namespace kalidrox {

// A box's top or bottom line at the cursor: a corner, `count` edge
// characters, the other corner.
void WriteBoxEdge(Console& console, std::uint8_t left, std::uint8_t edge, int count,
                  std::uint8_t right);

// Texts one under another from (column, row): a box drawn in place.
void WriteRowsAt(Console& console, int column, int row, std::initializer_list<PcText> rows);

}  // namespace kalidrox
