#pragma once

#include <cstdio>

#include "calc/cli/command_line.h"
#include "calc/report/output_channel.h"

namespace kalidrox {

// Runs kalidrox-calc with the options read from its command line: reads the
// data file and the overrides, checks them and computes one run or a sweep.
// Results go to `out`, messages to `err`, a chart asked for to its file;
// returns the exit status.
int RunCalcProgram(const CalcOptions& options, std::FILE* in, OutputChannel& out,
                   OutputChannel& err);

// The exit status to end with: `status`, or 2 with a message when the
// results could not all be written.
int FinalExitStatus(int status, const OutputChannel& out, OutputChannel& err);

}  // namespace kalidrox
