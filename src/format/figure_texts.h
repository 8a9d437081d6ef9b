#pragma once

#include <string>

namespace kalidrox {

// The figures of the computation and results screens, each as its place
// writes it (RealToText with the place's width and decimals); kalidrox-calc
// reports them the same way.

// The centre temperature of a pass and a profile value while computing.
std::string ComputedTemperatureText(double kelvin);
// A row of the results table: its distance and its temperature.
std::string TableDistanceText(double metres);
std::string TableTemperatureText(double kelvin);
// The labels of the chart's temperature scale, and h3 at the end of its
// distance axis.
std::string ScaleTemperatureText(double kelvin);
std::string ScaleLengthText(double metres);
// The contact or the centre temperature beside the table.
std::string ResultTemperatureText(double kelvin);
// The contact resistance beside the table, in milliohms.
std::string ContactResistanceText(double ohms);

}  // namespace kalidrox
