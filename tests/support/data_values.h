#pragma once

#include <initializer_list>
#include <utility>

#include "input/data_set.h"

namespace kalidrox::support {

// A data set as the conversion of the entries leaves it, with the given
// values by field number; the texts empty, every other value 0.
inline DataSet DataWithValues(std::initializer_list<std::pair<int, double>> values,
                              ContactMode contact) {
  DataSet data = MakeDataSet();
  for (const auto& [number, value] : values) data.Field(number).value = value;
  data.contact = contact;
  return data;
}

}  // namespace kalidrox::support
