#pragma once

#include "input/data_set.h"

namespace kalidrox {

// The simplified configuration the entered geometry stands for.
struct ConfigurationVariant {
  int LengthClass = 1;  // elements with length: 3 = A, B, C; 2 = two; 1 = A alone
  int picture = 17;     // 1-13 with class 3, 14-16 with class 2, 17 with class 1
  ContactMode contact = ContactMode::TAK;
};

// Recognises the configuration from dA, dB, dC, h1, h2, h3 and the contact
// switch. Diameters and dimensions are compared exactly, without tolerance.
// Expects h1 <= h2 <= h3; otherwise an element whose length is not positive
// counts as having none.
ConfigurationVariant ClassifyConfiguration(const DataSet& data);

}  // namespace kalidrox
