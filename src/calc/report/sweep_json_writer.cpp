/*
 * Writes a sweep as one JSON document in pieces that are valid only when joined in order: Head,
 * one AppendRow per row, Tail. Head leaves the rows array open and Tail closes it, then adds the
 * exit status behind the rows. Small or fixed parts go through the JSON helpers, while the rows
 * are appended as text straight to the output string.
 */
#include "calc/read/parameter_symbols.h"
#include "calc/report/json_document.h"
#include "calc/report/json_text.h"
#include "calc/report/program_version.h"
#include "calc/report/sweep_reports.h"
#include "format/number_text.h"

namespace kalidrox {
namespace {

using Json = nlohmann::ordered_json;

// Needs only size() and an index from the list, and writes [] for an empty one.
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

// Builds the text that depends on the status alone. For a computed row it is
// ,"status":"computed","exitStatus":0,"passes": and it stops at the colon so that AppendRow can
// put the row's number next. The slot is the enum value, so a fifth status would need a larger
// array and a place in this list.
SweepJsonWriter::SweepJsonWriter(const SweepPlan& plan, ContactMode contact)
    : SweepWriter(plan, contact) {
  for (CalcStatus status :
       {CalcStatus::Computed, CalcStatus::InputError, CalcStatus::NonFinite, CalcStatus::PassCap}) {
    std::string& members = statusMembers_[static_cast<std::size_t>(status)];
    members = ",\"status\":";
    AppendJsonString(members, StatusName(status));
    members += ",\"exitStatus\":";
    AppendInteger(members, ExitStatusOf(status));
    members += ",\"passes\":";
  }
}

std::string SweepJsonWriter::Head() const {
  const Json sweep = {
      {"symbol", SweptSymbol()}, {"field", plan_.field},
      {"from", plan_.from},      {"to", plan_.to},
      {"count", plan_.count},    {"spacing", plan_.logarithmic ? "logarithmic" : "linear"},
  };
  return "{\n  \"program\": \"kalidrox-calc\",\n  \"version\": " +
         CompactJsonText(kProgramVersion) +
         ",\n  \"schemaVersion\": " + std::to_string(kJsonSchemaVersion) + ",\n  \"contact\": \"" +
         ContactName(contact_) + "\",\n  \"units\": " + JsonText(JsonUnits(), 2) +
         ",\n  \"sweep\": " + JsonText(sweep, 2) + ",\n  \"rows\": [";
}

// The row as one object on a line of its own, its members in a fixed order.
void SweepJsonWriter::AppendRow(const SweepRow& row, bool first, std::string& out) const {
  using namespace std::string_view_literals;
  // The comma belongs to the row that follows, so the last row leaves none behind, which JSON
  // would not allow. Exactly the first row must come with `first` set.
  out += first ? "\n    {\"text\":"sv : ",\n    {\"text\":"sv;
  AppendJsonString(out, row.text);
  out += ",\"value\":"sv;
  AppendValueText(out, row);
  out += statusMembers_[static_cast<std::size_t>(row.status)];
  AppendInteger(out, row.passes);
  // The figures of a computed row are finite.
  if (row.status == CalcStatus::Computed) {
    ShortestTexts numbers(out);
    out += ",\"hottestTemperature\":"sv;
    numbers.Append(row.hottestTemperature);
    out += ",\"maxTemperature\":"sv;
    numbers.Append(row.maxTemperature);
    out += ",\"centreTemperature\":"sv;
    numbers.Append(row.centreTemperature);
    // Without a contact these two members are left out altogether, unlike the CSV, which keeps
    // their columns empty.
    if (contact_ == ContactMode::TAK) {
      out += ",\"contactTemperature\":"sv;
      numbers.Append(row.contactTemperature);
      out += ",\"contactResistanceMilliohms\":"sv;
      numbers.Append(row.contactResistance * 1000);
    }
  }
  // The messages array is written even when empty; the warnings appear only when there are some.
  out += ",\"messages\":"sv;
  AppendStrings(out, row.messages);
  if (!row.warnings.empty()) {
    out += ",\"warnings\":"sv;
    AppendStrings(out, row.warnings);
  }
  out += '}';
}

// Starts with a newline because neither Head nor a row ends with one. With no rows the array is
// simply empty and the document still parses.
std::string SweepJsonWriter::Tail(int exitStatus) const {
  return "\n  ],\n  \"exitStatus\": " + std::to_string(exitStatus) + "\n}\n";
}

}  // namespace kalidrox
