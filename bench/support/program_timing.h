#pragma once

#include <string>
#include <vector>

namespace kalidrox::support {

// The program to time: the one the environment variable `variable` names
// (scripts/bench-calc.sh times copies), else `builtPath`.
std::string ProgramPath(const char* variable, const char* builtPath);

// Seconds from starting a program (`arguments`, the program first) with
// standard input from `inputPath` and standard output to /dev/null until it
// has ended. Throws when it does not end with exit status 0.
double TimeRun(const std::vector<std::string>& arguments, const std::string& inputPath);

// What a program writes into a fresh 80×25 pseudo-terminal
// (TERM=xterm-256color, a UTF-8 locale) until it has written nothing for a
// while; then it is killed.
std::string TerminalOutput(const std::vector<std::string>& arguments);

}  // namespace kalidrox::support
