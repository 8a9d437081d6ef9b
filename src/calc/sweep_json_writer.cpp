#include "calc/json_text.h"
#include "calc/program_version.h"
#include "calc/sweep_reports.h"

namespace kalidrox {

using Json = nlohmann::ordered_json;

std::string SweepJsonWriter::Head() const {
  const Json sweep = {
      {"symbol", SweptSymbol()},
      {"field", plan_.field},
      {"from", plan_.from},
      {"to", plan_.to},
      {"count", plan_.count},
      {"spacing", plan_.logarithmic ? "logarithmic" : "linear"},
  };
  return "{\n  \"program\": \"kalidrox-calc\",\n  \"version\": " +
         CompactJsonText(kProgramVersion) + ",\n  \"contact\": \"" +
         (contact_ == ContactMode::TAK ? "TAK" : "NIE") +
         "\",\n  \"sweep\": " + JsonText(sweep, 2) + ",\n  \"rows\": [";
}

std::string SweepJsonWriter::Row(const SweepRow& row) {
  Json json = {
      {"text", row.text},
      {"value", row.value},
      {"status", StatusName(row.status)},
      {"exitStatus", ExitStatusOf(row.status)},
      {"passes", row.passes},
  };
  if (row.status == CalcStatus::Computed) {
    json["maxTemperature"] = row.maxTemperature;
    json["centreTemperature"] = row.centreTemperature;
    if (contact_ == ContactMode::TAK) {
      json["contactTemperature"] = row.contactTemperature;
      json["contactResistance"] = row.contactResistance;
    }
  }
  json["messages"] = row.messages;
  const std::string separator = firstRow_ ? "\n    " : ",\n    ";
  firstRow_ = false;
  return separator + CompactJsonText(json);
}

std::string SweepJsonWriter::Tail(int exitStatus) const {
  return std::string(firstRow_ ? "" : "\n  ") +
         "],\n  \"exitStatus\": " + std::to_string(exitStatus) + "\n}\n";
}

}  // namespace kalidrox
