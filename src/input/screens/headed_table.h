#pragma once

#include <initializer_list>
#include <span>

#include "console/console.h"

namespace kalidrox {

// The heading's lines in AttrBright from the cursor, a blank line, then the
// table's rows in AttrNormal, each on a line of its own.
void WriteHeadedTable(Console& console, std::initializer_list<PcText> heading,
                      std::span<const PcText> rows);

}  // namespace kalidrox
