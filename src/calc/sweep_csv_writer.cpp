#include "calc/number_text.h"
#include "calc/sweep_reports.h"

namespace kalidrox {
namespace {

// A field in double quotes, with its quotes doubled.
std::string QuotedField(const std::string& text) {
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

}  // namespace

std::string SweepCsvWriter::Head() const {
  const std::string symbol(kParameters[static_cast<std::size_t>(plan_.field - 1)].symbol);
  const char* headline = contact_ == ContactMode::TAK ? "contactTemperature" : "centreTemperature";
  return symbol + ",maxTemperature," + headline + ",passes,status,message\n";
}

std::string SweepCsvWriter::Row(const SweepRow& row) {
  std::string line = ShortestText(row.value) + ",";
  if (row.status == CalcStatus::Computed) {
    const double headline =
        contact_ == ContactMode::TAK ? row.contactTemperature : row.centreTemperature;
    line += ShortestText(row.maxTemperature) + "," + ShortestText(headline) + "," +
            std::to_string(row.passes) + ",";
  } else {
    line += ",,";
    line += row.status == CalcStatus::InputError ? "" : std::to_string(row.passes);
    line += ",";
  }
  line += QuotedField(StatusName(row.status)) + ",";
  line += row.messages.empty() ? std::string() : QuotedField(row.messages.front());
  return line + "\n";
}

}  // namespace kalidrox
