#pragma once

#include <string_view>

#include "calc/read/calc_input.h"

namespace kalidrox {

// Reads the lines `symbol = text` of a data file into `input`. "#" starts a
// comment, blank lines are ignored, blanks and tabs around the symbol and the
// text do not count, and a line may end in CR LF as well as in LF. Every
// line is read; the problems of all of them go to `problems`. `fileName`
// names the file in the messages.
void ReadDataFileLines(std::string_view content, const std::string& fileName, CalcInput& input,
                       ProblemList& problems);

// Splits `symbol=text` (an option's argument, or a line without its comment)
// at the first "=", trimming both parts; false when there is no "=" or no
// symbol before it.
bool SplitAssignment(std::string_view line, std::string_view& symbol, std::string_view& text);

}  // namespace kalidrox
