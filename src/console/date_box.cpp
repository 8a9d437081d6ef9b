/*
 * Draws the run date's field and its corner box at window positions, so the box needs the
 * full-screen window.
 */
#include "console/date_box.h"

namespace kalidrox {

void DateField(Console& console, std::string_view runDateStamp) {
  console.Set(AttrInverse);
  console.Write(" "_pc);
  console.Write(PcText::Bytes(runDateStamp));
  console.Write("   "_pc);
  console.Set(AttrNormal);
}

void DateBox(Console& console, std::string_view runDateStamp) {
  console.MoveTo(69, 23);
  // Twelve cells from column 69 end at column 80, where the cursor wraps.
  console.Write("╒══════════╡"_pc);
  console.MoveTo(69, 24);
  console.Write("│"_pc);
  DateField(console, runDateStamp);
}

}  // namespace kalidrox
