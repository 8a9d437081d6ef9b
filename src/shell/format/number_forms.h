#pragma once

#include <cstddef>

namespace kalidrox {

// Room for the longest text written below ("-2.2250738585072014e-308").
inline constexpr std::size_t kNumberFormRoom = 32;

// The texts std::to_chars writes for a double, byte for byte, from our
// shortest digits (which are quicker to find): each writes from `first`,
// into kNumberFormRoom characters at most, and returns the end.

// Without a format: the shortest text that reads back to `value`, fixed or
// scientific, whichever is shorter (fixed when they are as long).
char* WriteShortestForm(char* first, double value);

// chars_format::general with `precision` (1 to 15) significant digits, as
// printf's %.*g.
char* WriteGeneralForm(char* first, double value, int precision);

}  // namespace kalidrox
