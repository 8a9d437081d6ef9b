#pragma once

#include <array>
#include <string>

#include "input/data_set.h"

namespace kalidrox::support {

// One entry of the worked example: its symbol in the data file, its field
// (0 for the contact switch), its text, and whether the form leaves it to
// the copy of element A's entry rather than have it typed.
struct WorkedEntry {
  const char* symbol;
  int field;
  const char* text;
  bool carriedOver = false;
};

// The worked example, a copper path of three elements with a contact,
// 2000 A, in the order of its data file. The data file, the texts of the
// form and the keys that type them are all made from it.
inline constexpr std::array<WorkedEntry, kFieldCount + 1> kWorkedExampleEntries = {{
    {"dA", field::dA, "0.05"},
    {"h1", field::h1, "0.04"},
    {"dB", field::dB, "0.03"},
    {"h2", field::h2, "0.15"},
    {"dC", field::dC, "0.04"},
    {"h3", field::h3, "0.3"},
    {"rA", field::rA, "1.75e-8"},
    {"rB", field::rB, "1.75e-8", true},
    {"rC", field::rC, "1.75e-8", true},
    {"pA", field::pA, "390"},
    {"pB", field::pB, "390", true},
    {"pC", field::pC, "390", true},
    {"eA", field::eA, "0.1"},
    {"eB", field::eB, "0.1", true},
    {"eC", field::eC, "0.1", true},
    {"eE", field::eE, "0.1", true},
    {"aA", field::aA, "0.0039"},
    {"aB", field::aB, "0.0039", true},
    {"aC", field::aC, "0.0039", true},
    {"kA", field::kA, "1.1"},
    {"kB", field::kB, "1.05"},
    {"kC", field::kC, "1.0"},
    {"Tc", field::Tc, "350"},
    {"Te", field::Te, "320"},
    {"I", field::I, "2000"},
    {"contact", 0, "TAK"},
    {"H", field::H, "1e9"},
    {"F", field::F, "2000"},
}};

// The entry of a field.
constexpr const WorkedEntry& WorkedExampleEntry(int number) {
  for (const WorkedEntry& entry : kWorkedExampleEntries) {
    if (entry.field == number) return entry;
  }
  throw "no such field";
}

// The data file of the worked example for kalidrox-calc, with a comment
// line first.
inline std::string WorkedExampleFile() {
  std::string text = "# worked example\n";
  for (const WorkedEntry& entry : kWorkedExampleEntries) {
    text += std::string(entry.symbol) + " = " + entry.text + "\n";
  }
  return text;
}

// Every entry's text, as typed on the form; the values are left alone.
inline void SetWorkedExampleTexts(DataSet& data) {
  for (int number = 1; number <= kFieldCount; ++number) {
    data.Field(number).text = WorkedExampleEntry(number).text;
  }
}

// The worked example as the check of the form leaves it: every text and
// the value it reads as.
inline DataSet WorkedExampleData(ContactMode contact) {
  DataSet data = MakeDataSet();
  SetWorkedExampleTexts(data);
  for (ParameterField& field : data.fields) field.value = TextToReal(field.text).value;
  data.contact = contact;
  return data;
}

}  // namespace kalidrox::support
