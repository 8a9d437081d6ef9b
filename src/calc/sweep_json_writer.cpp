/*
 * Writes a sweep as one JSON document in pieces: the head leaves the "rows" array open, each row
 * adds an object to it, and the tail closes the array and the document, so the pieces must be
 * joined in that order. The JSON library builds only the sweep's description; the rows are put
 * together directly as text.
 */
#include <charconv>

#include "calc/json_text.h"
#include "calc/program_version.h"
#include "calc/sweep_reports.h"

namespace kalidrox {
namespace {

using Json = nlohmann::ordered_json;

// `"name":` and the value, with the comma that parts it from the one before.
void AppendName(std::string& out, const char* name) {
  // The leading comma means that this can't write an object's first member, and the name goes in
  // unescaped, so it must need no escaping.
  out += ",\"";
  out += name;
  out += "\":";
}

void AppendInteger(std::string& out, long long value) {
  // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits.
  char buffer[24];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// A template because messages are strings and warnings are string views.
template <typename Texts>
void AppendStrings(std::string& out, const Texts& texts) {
  out += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, texts[i]);
  }
  out += ']';
}

}  // namespace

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

// The row as one object on a line of its own, its members in a fixed order.
void SweepJsonWriter::AppendRow(const SweepRow& row, bool first, std::string& out) const {
  // The comma goes before a row, not after it, so the last row needs no special case.
  out += first ? "\n    {\"text\":" : ",\n    {\"text\":";
  AppendJsonString(out, row.text);
  AppendName(out, "value");
  AppendValueText(out, row);
  AppendName(out, "status");
  AppendJsonString(out, StatusName(row.status));
  AppendName(out, "exitStatus");
  AppendInteger(out, ExitStatusOf(row.status));
  AppendName(out, "passes");
  AppendInteger(out, row.passes);
  // The figures of a computed row are finite.
  if (row.status == CalcStatus::Computed) {
    ShortestTexts numbers(out);
    AppendName(out, "maxTemperature");
    numbers.Append(row.maxTemperature);
    AppendName(out, "centreTemperature");
    numbers.Append(row.centreTemperature);
    if (contact_ == ContactMode::TAK) {
      AppendName(out, "contactTemperature");
      numbers.Append(row.contactTemperature);
      AppendName(out, "contactResistance");
      numbers.Append(row.contactResistance);
    }
  }
  AppendName(out, "messages");
  AppendStrings(out, row.messages);
  // Left out when empty, whereas "messages" is always there, if need be as [].
  if (!row.warnings.empty()) {
    AppendName(out, "warnings");
    AppendStrings(out, row.warnings);
  }
  out += '}';
}

std::string SweepJsonWriter::Tail(int exitStatus) const {
  return "\n  ],\n  \"exitStatus\": " + std::to_string(exitStatus) + "\n}\n";
}

}  // namespace kalidrox
