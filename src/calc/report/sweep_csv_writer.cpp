/*
 * Writes a sweep as comma-separated text, one line of nine columns per row under a fixed header.
 * The columns are the same for both contact modes and for failed rows, and figures that don't
 * apply are left empty, so a reader can go by position. A change to the header needs the same
 * change in both branches of AppendRow.
 */
#include "calc/report/csv_field.h"
#include "calc/report/sweep_reports.h"
#include "format/number_text.h"

namespace kalidrox {

std::string SweepCsvWriter::Head() const {
  return std::string(SweptSymbol()) +
         ",hottestTemperature,maxTemperature,contactTemperature,centreTemperature,"
         "contactResistanceMilliohms,passes,status,message\n";
}

void SweepCsvWriter::AppendRow(const SweepRow& row, bool, std::string& out) const {
  AppendValueText(out, row);
  out += ',';
  if (row.status == CalcStatus::Computed) {
    ShortestTexts numbers(out);
    numbers.Append(row.hottestTemperature);
    out += ',';
    numbers.Append(row.maxTemperature);
    out += ',';
    if (contact_ == ContactMode::TAK) numbers.Append(row.contactTemperature);
    out += ',';
    numbers.Append(row.centreTemperature);
    out += ',';
    // The column is in milliohms, hence the factor: 0.0005 is written as 0.5.
    if (contact_ == ContactMode::TAK) numbers.Append(row.contactResistance * 1000);
    out += ',';
    AppendInteger(out, row.passes);
    out += ',';
  } else {
    // Five commas step over the five empty figures to the passes column, which stays empty for
    // refused input.
    out += ",,,,,";
    if (row.status != CalcStatus::InputError) AppendInteger(out, row.passes);
    out += ',';
  }
  AppendQuotedField(out, StatusName(row.status));
  out += ',';
  // A computed row has no message: its warning takes that column, so that
  // the columns stay as they are for every row.
  if (!row.messages.empty()) {
    AppendQuotedField(out, row.messages.front());
  } else if (!row.warnings.empty()) {
    AppendQuotedField(out, row.warnings.front());
  }
  out += '\n';
}

}  // namespace kalidrox
