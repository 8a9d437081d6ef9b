#pragma once

#include <array>
#include <string>
#include <string_view>

#include "input/parameter_table.h"
#include "input/text_to_real.h"

namespace kalidrox {

// Whether a contact (two faces pressed together) sits in the centre of the path.
enum class ContactMode { TAK, NIE };

inline constexpr std::size_t kMaxEntryLength = 16;

struct ParameterField {
  std::string_view symbol;  // UTF-8, as on the form ("αA")
  std::string text;         // the entry, 0-16 printable ASCII characters
  double value = 0;         // written only by the reset and ConvertEntries
  double lower = 0;
  double upper = 0;
  bool contactOnly = false;
};

// The 27 fields with their symbols and ranges, texts empty and values 0.
std::array<ParameterField, kFieldCount> MakeParameterFields();

struct DataSet {
  std::array<ParameterField, kFieldCount> fields = MakeParameterFields();
  ContactMode contact = ContactMode::TAK;

  // Access by field number, 1-27.
  ParameterField& Field(int number) { return fields[static_cast<std::size_t>(number - 1)]; }
  const ParameterField& Field(int number) const {
    return fields[static_cast<std::size_t>(number - 1)];
  }
  double Value(int number) const { return Field(number).value; }
};

// A data set as at program start: texts empty, values 0, contact TAK.
DataSet MakeDataSet();

// Empties every text and zeroes every value; the contact switch is kept.
void ResetDataSet(DataSet& data);

// Whether the field must be filled in: H and F only with a contact.
bool IsFieldNeeded(const ParameterField& field, ContactMode contact);

// Whether a field's value lies outside its accepted range; 0 and below never lie inside.
inline bool IsOutOfRange(const ParameterField& field, double value) {
  return value <= 0 || value > field.upper || value < field.lower;
}

// Whether the dimensions break h1 <= h2 <= h3.
inline bool AreDimensionsOutOfOrder(double h1, double h2, double h3) {
  return h2 < h1 || h3 < h1 || h3 < h2;
}

struct DataSetCheck {
  bool complete = true;
  bool inRange = true;
  int focusField = 0;  // meaningful only when a flag is false
};

DataSetCheck CheckDataSet(const DataSet& data);

// The same for a data set just converted by ConvertEntries, from its values
// rather than reading every text again.
DataSetCheck CheckConvertedDataSet(const DataSet& data);

// value := TextToReal(text).value for all 27 fields.
void ConvertEntries(DataSet& data);

}  // namespace kalidrox
