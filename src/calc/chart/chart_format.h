#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalidrox {

enum class ChartFormat { Svg, Pdf, Png };

// The format a chart file's name asks for by its extension (.svg, .pdf or
// .png, in either case); none for any other name.
std::optional<ChartFormat> ChartFormatOf(std::string_view path);

// The PLplot device that draws the format.
const char* ChartDeviceName(ChartFormat format);

// Why charts of the format cannot be drawn here (PLplot lacks its driver),
// or none.
std::optional<std::string> ChartDriverProblem(ChartFormat format);

}  // namespace kalidrox
