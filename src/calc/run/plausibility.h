#pragma once

#include <string_view>
#include <vector>

namespace kalidrox {

// The model computes any temperature its formulas give; above this one no
// metal a current path is made of is solid any more (tungsten melts at
// 3695 K), so such a result describes no design.
inline constexpr double kHighestPlausibleTemperature = 3700;  // K

inline constexpr std::string_view kImplausibleTemperatureWarning =
    "the maximum temperature lies above 3700 K, where every metal of a current path has melted: "
    "the result describes no design";

// The warnings about a computed result with this maximum temperature: none
// up to the limit, the limit itself included.
inline std::vector<std::string_view> PlausibilityWarnings(double maxTemperature) {
  if (maxTemperature > kHighestPlausibleTemperature) return {kImplausibleTemperatureWarning};
  return {};
}

}  // namespace kalidrox
