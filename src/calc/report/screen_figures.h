#pragma once

#include <array>
#include <string>
#include <vector>

#include "input/data_set.h"
#include "thermal/result_set.h"

namespace kalidrox {

inline constexpr int kTableRows = 10;

// The figures of the computation and results screens as those screens write
// them (RealToText with each place's width and decimals).
struct ScreenFigures {
  std::vector<std::string> passTemperatures;   // "Tz=" of each pass
  std::array<std::string, kTableRows> tableX;  // i tenths of h3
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

// The distance of table row i (0-9), as the results table computes it.
double TableDistance(double h3, int row);

ScreenFigures FiguresOf(const DataSet& data, const ResultSet& results,
                        const std::vector<double>& passTemperatures);

}  // namespace kalidrox
