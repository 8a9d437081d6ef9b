#pragma once

#include "thermal/result_set.h"

namespace kalidrox {

// x of profile point j (1-51): (j - 1) * h3 / 50, and h3 exactly for the last.
inline double ProfileDistance(double h3, int j) {
  return j == kProfilePoints ? h3 : (h3 / 50) * (j - 1);
}

}  // namespace kalidrox
