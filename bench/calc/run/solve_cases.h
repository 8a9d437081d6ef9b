#pragma once

#include "calc/run/solve_request.h"

namespace kalidrox::support {

// The solves the benchmarks time, by their argument: 0 I at max = 378 K,
// 1 dA at max = 370 K, 2 F at contact = 364 K.
struct SolveCase {
  const char* symbol;
  LimitQuantity quantity;
  double limit;
};
inline constexpr SolveCase kSolveCases[] = {{"I", LimitQuantity::Max, 378},
                                            {"dA", LimitQuantity::Max, 370},
                                            {"F", LimitQuantity::Contact, 364}};

}  // namespace kalidrox::support
