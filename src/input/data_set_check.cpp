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
      const double v = TextToReal(field.text).value;
      if (v <= 0 || v > field.upper || v < field.lower) {
        check.inRange = false;
        check.focusField = number;
      }
    }
  }
  // The order of the dimensions is tested whatever came before, with missing texts as 0.
  const double h1 = TextToReal(data.Field(field::h1).text).value;
  const double h2 = TextToReal(data.Field(field::h2).text).value;
  const double h3 = TextToReal(data.Field(field::h3).text).value;
  if (h2 < h1 || h3 < h1 || h3 < h2) {
    check.inRange = false;
    check.focusField = field::h3;
  }
  return check;
}

}  // namespace kalidrox
