#pragma once

#include <string>

namespace kalidrox {

// A real value as fixed-point text with `decimals` digits after the point,
// padded with blanks in front to at least `width` characters. At most 11
// significant digits are shown, rounded half up; a negative value keeps its
// minus sign even when every shown digit is 0. Values that are not finite
// give "nan", "inf" or "-inf", padded the same way.
std::string RealToText(double value, int width, int decimals);

}  // namespace kalidrox
