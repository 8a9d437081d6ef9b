#include "input/data_set.h"

namespace kalidrox {
namespace {

// The check with `valueOf(number)` the value of field `number` as its text
// reads.
template <typename ValueOf>
DataSetCheck Check(const DataSet& data, ValueOf valueOf) {
  DataSetCheck check;
  for (int number = 1; number <= kFieldCount; ++number) {
    const ParameterField& field = data.Field(number);
    if (!IsFieldNeeded(field, data.contact)) continue;
    if (field.text.empty()) {
      check.complete = false;
      check.focusField = number;
    } else if (check.complete) {
      // Once a field is missing, the later ones are checked for presence only.
      if (IsOutOfRange(field, valueOf(number))) {
        check.inRange = false;
        check.focusField = number;
      }
    }
  }
  // The order of the dimensions is tested whatever came before, with missing texts as 0.
  if (AreDimensionsOutOfOrder(valueOf(field::h1), valueOf(field::h2), valueOf(field::h3))) {
    check.inRange = false;
    check.focusField = field::h3;
  }
  return check;
}

}  // namespace

DataSetCheck CheckDataSet(const DataSet& data) {
  return Check(data, [&](int number) { return TextToReal(data.Field(number).text).value; });
}

DataSetCheck CheckConvertedDataSet(const DataSet& data) {
  return Check(data, [&](int number) { return data.Value(number); });
}

}  // namespace kalidrox
