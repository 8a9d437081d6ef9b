#pragma once

#include <cstdio>

#include "calc/command_line.h"

namespace kalidrox {

// Runs kalidrox-calc with the options read from its command line: reads the
// data file and the overrides, checks them and computes one run or a sweep.
// Results go to `out`, messages to `err`; returns the exit status.
int RunCalcProgram(const CalcOptions& options, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace kalidrox
