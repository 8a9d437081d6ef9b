#pragma once

#include <array>
#include <string>
#include <vector>

#include "input/data_set.h"
#include "thermal/result_set.h"

namespace kalidrox {

// The figures of the computation and results screens as those screens write
// them.
struct ScreenFigures {
  std::vector<std::string> passTemperatures;   // "Tz=" of each pass
  std::array<std::string, kTableRows> tableX;  // TableDistance of each row
  std::array<std::string, kTableRows> tableT;  // T1, T6, ... T46
  std::string chartMaxTemperature;             // top of the scale
  std::string chartEndTemperature;             // T51, bottom of the scale
  std::string chartLength;                     // h3 at the end of the x axis
  // With a contact; empty without one.
  std::string chartContactTemperature;
  std::string contactTemperature;
  std::string contactResistance;  // in milliohms
  // Without a contact; empty with one.
  std::string centreTemperature;
};

ScreenFigures FiguresOf(const DataSet& data, const ResultSet& results,
                        const std::vector<double>& passTemperatures);

}  // namespace kalidrox
