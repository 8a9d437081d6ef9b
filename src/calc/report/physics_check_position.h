#pragma once

#include "thermal/result_set.h"

namespace kalidrox {

// x [m] of profile point j of a path of length h3, the last at h3 exactly.
inline double ProfilePointPosition(double h3, int j) {
  return j == kProfilePoints ? h3 : (h3 / (kProfilePoints - 1)) * (j - 1);
}

}  // namespace kalidrox
