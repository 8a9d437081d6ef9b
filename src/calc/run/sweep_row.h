#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/run/calculation.h"
#include "format/number_text.h"

namespace kalidrox {

// One value of a sweep: the entry text it was given, and what a single run
// with that text gives.
struct SweepRow {
  std::string text;
  double value = 0;  // the text as the entry rule reads it
  // Whether `text` is also the shortest text that reads back to `value`.
  bool textIsShortest = false;
  CalcStatus status = CalcStatus::InputError;
  long long passes = 0;
  double maxTemperature = 0;
  double hottestTemperature = 0;  // the maximum, or the contact's where higher
  double centreTemperature = 0;
  double contactTemperature = 0;  // with a contact only
  double contactResistance = 0;   // with a contact only
  std::vector<std::string> messages;
  std::vector<std::string> warnings;  // about a computed result
};

// The figures of a computed run, into its row.
inline void TakeResults(const ResultSet& results, ContactMode contact, SweepRow& row) {
  row.maxTemperature = results.maxTemperature;
  row.hottestTemperature = HottestTemperature(results, contact);
  row.centreTemperature = results.centreTemperature;
  if (contact == ContactMode::TAK) {
    row.contactTemperature = results.contactTemperature;
    row.contactResistance = results.contactResistance;
  }
}

// The temperature a row reports beside the maximum: the contact's with a
// contact, the centre's without.
inline double HeadlineTemperature(const SweepRow& row, ContactMode contact) {
  return contact == ContactMode::TAK ? row.contactTemperature : row.centreTemperature;
}

// Why a row was not computed: its first message, or else its status.
inline std::string FailureReason(const SweepRow& row) {
  return row.messages.empty() ? StatusName(row.status) : row.messages.front();
}

// The row's value in its shortest round-trip form added to `out`: its entry
// text when that is the form.
inline void AppendValueText(std::string& out, const SweepRow& row) {
  if (row.textIsShortest) {
    out += row.text;
  } else {
    AppendShortestText(out, row.value);
  }
}

}  // namespace kalidrox
