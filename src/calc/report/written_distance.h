#pragma once

#include <cstdio>
#include <cstdlib>

#include "thermal/result_set.h"

namespace kalidrox {

// x of profile point j as the outputs write it: rounded to 12 significant
// digits, far finer than any dimension is given, so that the division
// leaves no binary noise in its shortest text (0.018, not
// 0.018000000000000002).
inline double WrittenDistance(double h3, int j) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", ProfileDistance(h3, j));
  return std::strtod(text, nullptr);
}

}  // namespace kalidrox
