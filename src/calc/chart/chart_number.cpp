/*
 * Turns a figure of a chart into text through RealToText.
 */
#include "calc/chart/chart_number.h"

#include "format/real_to_text.h"

namespace kalidrox {

std::string ChartNumber(double value, int decimals) { return RealToText(value, 0, decimals); }

}  // namespace kalidrox
