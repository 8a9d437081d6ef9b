#pragma once

#include <string>
#include <string_view>

namespace kalidrox {

// The current terminal's terminfo capabilities (after setupterm or
// newterm). Padding is left out: today's terminals want none, and written
// as it stands it would show as text.

// A string capability, "" when the terminal has none.
std::string TerminfoText(const char* name);
bool TerminfoFlag(const char* name);
// A numeric capability, -1 when the terminal has none.
int TerminfoNumber(const char* name);

// A parameterised string capability filled in; "" for an empty one.
std::string TerminfoFormat(const std::string& capability, int first, int second = 0);

// The text without its padding ("$<5>", "$<100/>", "$<2*>").
std::string WithoutPadding(std::string_view text);

}  // namespace kalidrox
