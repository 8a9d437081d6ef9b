#pragma once

#include <ostream>

#include "input/data_set.h"
#include "support/data_values.h"

namespace kalidrox::support {

// The values the configuration is recognised from.
struct Geometry {
  double dA, dB, dC;
  double h1, h2, h3;
};

inline std::ostream& operator<<(std::ostream& out, const Geometry& g) {
  return out << "dA=" << g.dA << " dB=" << g.dB << " dC=" << g.dC << " h1=" << g.h1
             << " h2=" << g.h2 << " h3=" << g.h3;
}

// A data set with the geometry's values; every other value 0.
inline DataSet DataWith(const Geometry& g, ContactMode contact = ContactMode::TAK) {
  return support::DataWithValues({{field::dA, g.dA},
                                  {field::dB, g.dB},
                                  {field::dC, g.dC},
                                  {field::h1, g.h1},
                                  {field::h2, g.h2},
                                  {field::h3, g.h3}},
                                 contact);
}

}  // namespace kalidrox::support
