#pragma once

#include <string>

namespace kalidrox {

// The shortest text that reads back to exactly `value` ("0.1", "1.75e-08",
// "2000"); "nan", "inf" or "-inf" for values that are not finite.
std::string ShortestText(double value);

// The same text added to the end of `out`, without a string of its own.
void AppendShortestText(std::string& out, double value);

}  // namespace kalidrox
