/*
 * Builds, empties and converts the set of entry fields. Texts hold what was entered, and values
 * follow them only when ConvertEntries runs, so it must be called after texts change and before
 * Value is read.
 */
#include "input/data_set.h"

namespace kalidrox {

std::array<ParameterField, kFieldCount> MakeParameterFields() {
  std::array<ParameterField, kFieldCount> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Entry i of the table becomes field number i + 1, so the table's order must match the field
    // numbers.
    const ParameterInfo& info = kParameters[i];
    fields[i].symbol = info.symbol;
    fields[i].lower = info.quantity.lower;
    fields[i].upper = info.quantity.upper;
    fields[i].contactOnly = info.needed == Needed::WithContact;
  }
  return fields;
}

DataSet MakeDataSet() { return DataSet{}; }

void ResetDataSet(DataSet& data) {
  for (ParameterField& field : data.fields) {
    field.text.clear();
    field.value = 0;
  }
}

bool IsFieldNeeded(const ParameterField& field, ContactMode contact) {
  return !field.contactOnly || contact == ContactMode::TAK;
}

void ConvertEntries(DataSet& data) {
  for (ParameterField& field : data.fields) field.value = TextToReal(field.text).value;
}

}  // namespace kalidrox
