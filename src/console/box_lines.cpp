/*
 * Writes box parts at the console's cursor: an edge continues from where the cursor stands, while
 * stacked rows are each placed by MoveTo.
 */
#include "console/box_lines.h"

namespace kalidrox {

void WriteBoxEdge(Console& console, std::uint8_t left, std::uint8_t edge, int count,
                  std::uint8_t right) {
  console.WriteChar(left);
  console.WriteRepeated(edge, count);
  console.WriteChar(right);
}

void WriteRowsAt(Console& console, int column, int row, std::initializer_list<PcText> rows) {
  for (PcText text : rows) {
    console.MoveTo(column, row++);
    console.Write(text);
  }
}

}  // namespace kalidrox
