/*
 * Writes a sweep as a text table whose column widths are shared by the head and the rows, so they
 * must change together.
 */
#include "calc/sweep_reports.h"
#include "calc/text_columns.h"
#include "shell/format/real_to_text.h"

namespace kalidrox {

std::string SweepTableWriter::Head() const {
  // The blank before "centre" makes both titles 13 wide, like the figures below.
  const char* headline = contact_ == ContactMode::TAK ? "contact T [K]" : " centre T [K]";
  return PadRight(std::string(SweptSymbol()), 17) + "max T [K]  " + headline + "  passes\n";
}

std::string SweepTableWriter::Row(const SweepRow& row) {
  std::string line = PadRight(row.text, 17);
  // A failed row gives its status and first message in place of the figures.
  if (row.status != CalcStatus::Computed) {
    line += StatusName(row.status);
    if (!row.messages.empty()) line += ": " + row.messages.front();
    return line + "\n";
  }
  return line + PadLeft(RealToText(row.maxTemperature, 7, 1), 9) + "  " +
         PadLeft(RealToText(Headline(row), 7, 2), 13) + "  " +
         PadLeft(std::to_string(row.passes), 6) + "\n";
}

}  // namespace kalidrox
