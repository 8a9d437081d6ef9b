#pragma once

#include <string>

namespace kalidrox {

// A figure on a chart: `decimals` digits after the point, rounded as the
// results screen rounds, without padding.
std::string ChartNumber(double value, int decimals);

}  // namespace kalidrox
