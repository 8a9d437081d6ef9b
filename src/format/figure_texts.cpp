/*
 * Fixes the width and decimals of each figure in one place; the width is a minimum, which a longer
 * number exceeds.
 */
#include "format/figure_texts.h"

#include "format/real_to_text.h"

namespace kalidrox {

std::string ComputedTemperatureText(double kelvin) { return RealToText(kelvin, 8, 1); }
std::string TableDistanceText(double metres) { return RealToText(metres, 5, 2); }
std::string TableTemperatureText(double kelvin) { return RealToText(kelvin, 7, 3); }
std::string ScaleTemperatureText(double kelvin) { return RealToText(kelvin, 7, 1); }
std::string ScaleLengthText(double metres) { return RealToText(metres, 4, 2); }
std::string ResultTemperatureText(double kelvin) { return RealToText(kelvin, 7, 2); }
// 0.00125 ohms becomes 1.25 milliohms, written as three blanks and 1.250000.
std::string ContactResistanceText(double ohms) { return RealToText(ohms * 1000, 11, 6); }

}  // namespace kalidrox
