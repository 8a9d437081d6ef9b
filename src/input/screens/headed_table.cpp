/*
 * Prints a table as a bright heading and normal rows; every line, the last row included, is
 * followed by a line end.
 */
#include "input/screens/headed_table.h"

namespace kalidrox {

void WriteHeadedTable(Console& console, std::initializer_list<PcText> heading,
                      std::span<const PcText> rows) {
  console.Set(AttrBright);
  for (PcText line : heading) {
    console.Write(line);
    console.LineEnd();
  }
  console.Set(AttrNormal);
  console.LineEnd();
  for (PcText row : rows) {
    console.Write(row);
    console.LineEnd();
  }
}

}  // namespace kalidrox
