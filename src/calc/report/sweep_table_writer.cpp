/*
 * Writes a sweep as a table for reading, with a header and one line per row. Head and AppendRow
 * share their widths without a common constant: 17 columns for the swept value, 13 for each
 * temperature, 6 for the passes, with two blanks between the figures. Change them together or the
 * figures slip from under their titles.
 */
#include "calc/report/sweep_reports.h"
#include "calc/report/text_columns.h"
#include "format/real_to_text.h"

namespace kalidrox {

std::string SweepTableWriter::Head() const {
  // Both titles are 13 characters long, the shorter one by its leading blank.
  const char* headline = contact_ == ContactMode::TAK ? "contact T [K]" : " centre T [K]";
  return PadRight(std::string(SweptSymbol()), 17) + "hottest T [K]      max T [K]  " + headline +
         "  passes\n";
}

void SweepTableWriter::AppendRow(const SweepRow& row, bool, std::string& out) const {
  AppendPaddedRight(out, row.text, 17);
  if (row.status != CalcStatus::Computed) {
    out += StatusName(row.status);
    if (!row.messages.empty()) {
      out += ": ";
      out += row.messages.front();
    }
    out += '\n';
    return;
  }
  // Every temperature with two decimals, as the contact's always had.
  AppendPaddedLeft(out, RealToText(row.hottestTemperature, 7, 2), 13);
  out += "  ";
  AppendPaddedLeft(out, RealToText(row.maxTemperature, 7, 2), 13);
  out += "  ";
  AppendPaddedLeft(out, RealToText(Headline(row), 7, 2), 13);
  out += "  ";
  AppendPaddedLeft(out, std::to_string(row.passes), 6);
  if (!row.warnings.empty()) {
    out += "  warning: ";
    out += row.warnings.front();
  }
  out += '\n';
}

}  // namespace kalidrox
