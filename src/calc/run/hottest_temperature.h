#pragma once

#include <algorithm>

#include "input/data_set.h"
#include "thermal/result_set.h"

namespace kalidrox {

// The hottest temperature of a computed run: the larger of the profile's
// maximum and, with a contact, the contact temperature.
inline double HottestTemperature(const ResultSet& results, ContactMode contact) {
  return contact == ContactMode::TAK ? std::max(results.maxTemperature, results.contactTemperature)
                                     : results.maxTemperature;
}

}  // namespace kalidrox
