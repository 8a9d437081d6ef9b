#pragma once

#include <array>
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

// The worked example, a copper path with a contact, as typed on the form:
// every entry's text; the values are left alone.
inline void SetWorkedExampleTexts(DataSet& data) {
  constexpr std::array<const char*, kFieldCount> kTexts = {
      // dA, h1, rA, pA, H, eA, αA, kA
      "0.05", "0.04", "1.75e-8", "390", "1e9", "0.1", "0.0039", "1.1",
      // dB, h2, rB, pB, eB, αB, kB
      "0.03", "0.15", "1.75e-8", "390", "0.1", "0.0039", "1.05",
      // dC, rC, pC, eC, αC, kC
      "0.04", "1.75e-8", "390", "0.1", "0.0039", "1.0",
      // Tc, Te, I, h3, F, eE
      "350", "320", "2000", "0.3", "2000", "0.1"};
  for (int number = 1; number <= kFieldCount; ++number) {
    data.Field(number).text = kTexts[static_cast<std::size_t>(number - 1)];
  }
}

}  // namespace kalidrox::support
