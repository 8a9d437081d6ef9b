#pragma once

#include <span>
#include <string_view>

namespace kalidrox {

// An exit code carries one byte, so positions past this one could only be
// reported as a wrong, smaller number; such arguments never match.
inline constexpr int kLastAnswerablePosition = 255;

// a-z become A-Z; every other byte stays as it is, whatever the locale.
unsigned char UpperCaseAscii(unsigned char typed);

// Position, from 1, of the last argument that consists of exactly the typed
// character turned into upper case; 0 when there is none.
int MatchingArgument(std::span<const std::string_view> arguments, unsigned char typed);

}  // namespace kalidrox
