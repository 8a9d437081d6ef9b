#include "input/data_set.h"

namespace kalidrox {

DataSetCheck CheckDataSet(const DataSet& data) {
  DataSetCheck check;
  for (int number = 1; number <= kFieldCount; ++number) {
    const ParameterField& field = data.Field(number);
    if (!IsFieldNeeded(field, data.contact)) continue;
    if (field.text.empty()) {
      check.complete = false;
      check.focusField = number;
    } else if (check.complete) {
      // Once a field is missing, the later ones are checked for presence only.
      if (IsOutOfRange(field, TextToReal(field.text).value)) {
        check.inRange = false;
        check.focusField = number;
      }
    }
  }
  // The order of the dimensions is tested whatever came before, with missing texts as 0.
  const double h1 = TextToReal(data.Field(field::h1).text).value;
  const double h2 = TextToReal(data.Field(field::h2).text).value;
  const double h3 = TextToReal(data.Field(field::h3).text).value;
  if (AreDimensionsOutOfOrder(h1, h2, h3)) {
    check.inRange = false;
    check.focusField = field::h3;
  }
  return check;
}

}  // namespace kalidrox
