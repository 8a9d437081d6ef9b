#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"

namespace kalidrox {

// One value of a sweep: the entry text it was given, and what a single run
// with that text gives.
struct SweepRow {
  std::string text;
  double value = 0;  // the text as the entry rule reads it
  CalcStatus status = CalcStatus::InputError;
  long long passes = 0;
  double maxTemperature = 0;
  double centreTemperature = 0;
  double contactTemperature = 0;  // with a contact only
  double contactResistance = 0;   // with a contact only
  std::vector<std::string> messages;
  std::vector<std::string_view> warnings;  // about a computed result
};

}  // namespace kalidrox
