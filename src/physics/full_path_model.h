#pragma once

#include <array>

#include "input/data_set.h"

namespace kalidrox {

// One element of the path as the full steady-state problem sees it; any
// positive values, also outside the accepted ranges of the entries.
struct FullPathElement {
  double length = 0;        // m, may be 0
  double diameter = 0;      // m
  double resistivity = 0;   // Ohm m at the reference temperature
  double conductivity = 0;  // W/(m K)
  double emissivity = 0;
  double coefficient = 0;  // 1/K, of the resistivity
  double skinEffect = 1;   // factor on the Joule heat
};

// The half path from its centre (x = 0) to its outlet (x = h3).
struct FullPathModel {
  std::array<FullPathElement, 3> elements;  // A, B, C from the centre out
  double outletTemperature = 0;             // Tc, K
  double screenTemperature = 0;             // Te, K
  double current = 0;                       // A
  bool withContact = false;
  double hardness = 0;  // N/m^2, with a contact
  double force = 0;     // N, with a contact
};

// The model of a data set whose entries passed the check.
FullPathModel FullPathModelOf(const DataSet& data);

}  // namespace kalidrox
