/*
 * Writes a sweep as CSV with six columns in every row, computed or not, so that the lines stay
 * aligned with the head.
 */
#include "calc/number_text.h"
#include "calc/sweep_reports.h"

namespace kalidrox {
namespace {

// A field in double quotes, with its quotes doubled.
std::string QuotedField(const std::string& text) {
  // The text a"b becomes "a""b".
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

}  // namespace

std::string SweepCsvWriter::Head() const {
  const char* headline = contact_ == ContactMode::TAK ? "contactTemperature" : "centreTemperature";
  return std::string(SweptSymbol()) + ",maxTemperature," + headline + ",passes,status,message\n";
}

std::string SweepCsvWriter::Row(const SweepRow& row) {
  std::string line = ShortestText(row.value) + ",";
  if (row.status == CalcStatus::Computed) {
    line += ShortestText(row.maxTemperature) + "," + ShortestText(Headline(row)) + "," +
            std::to_string(row.passes) + ",";
  } else {
    // The two temperatures stay empty. A refused value has no passes either, while a solver
    // failure after 200 passes gives `,,200,` here.
    line += ",,";
    line += row.status == CalcStatus::InputError ? "" : std::to_string(row.passes);
    line += ",";
  }
  line += QuotedField(StatusName(row.status)) + ",";
  // Only the first message fits the single column.
  line += row.messages.empty() ? std::string() : QuotedField(row.messages.front());
  return line + "\n";
}

}  // namespace kalidrox
