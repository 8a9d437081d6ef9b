#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"

namespace kalidrox::support {

struct AskKeyRun {
  bool exited = false;  // false when a signal ended it, such as the hang guard
  int exitCode = -1;
  std::string output;
  long inputRead = -1;  // bytes taken from the input file; only for file input
};

// Runs the askkey program with its standard input read from a file holding
// `input` and its standard output a pipe, read into the run's output or
// without a reader.
AskKeyRun RunWithInputFile(const std::vector<std::string>& arguments, std::string_view input,
                           support::OutputTo output = support::OutputTo::Pipe);

// Runs the askkey program with its standard input closed; a program that
// does not end soon is ended by SIGALRM.
AskKeyRun RunWithClosedInput(const std::vector<std::string>& arguments);

// Runs the askkey program on a fresh terminal with its default settings and
// types `typed` on it; the output includes the terminal's echo.
AskKeyRun RunOnTerminal(const std::vector<std::string>& arguments, std::string_view typed);

}  // namespace kalidrox::support
