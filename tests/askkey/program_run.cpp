/*
 * Runs askkey as a child process with its input from a file, closed, or on a terminal, and reduces
 * the outcome to an AskKeyRun. The three runs share one set of options, and each changes only what
 * its kind of input needs.
 */
#include "askkey/program_run.h"

namespace kalidrox::support {
namespace {

// A program that never ends would hang the test run.
constexpr unsigned kHangGuardSeconds = 10;

// The program's own path goes first, so the caller's arguments are counted from 1 as askkey counts
// them.
support::ChildOptions AskkeyWith(const std::vector<std::string>& arguments) {
  support::ChildOptions options;
  options.arguments = {ASKKEY_PROGRAM};
  options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
  options.hangGuardSeconds = kHangGuardSeconds;
  return options;
}

}  // namespace

AskKeyRun RunWithInputFile(const std::vector<std::string>& arguments, std::string_view input,
                           support::OutputTo output) {
  support::ChildOptions options = AskkeyWith(arguments);
  options.input = input;
  options.output = output;
  const support::ChildRun run = support::RunChild(options);
  return {run.exited, run.exitCode, run.out, run.inputRead};
}

AskKeyRun RunWithClosedInput(const std::vector<std::string>& arguments) {
  support::ChildOptions options = AskkeyWith(arguments);
  options.inputClosed = true;
  // It answers at once or rings for ever.
  options.hangGuardSeconds = 2;
  const support::ChildRun run = support::RunChild(options);
  // No input file was read, so the count of bytes taken is given as -1.
  return {run.exited, run.exitCode, run.out, -1};
}

AskKeyRun RunOnTerminal(const std::vector<std::string>& arguments, std::string_view typed) {
  const support::ChildRun run = support::RunOnTerminal(AskkeyWith(arguments), typed);
  return {run.exited, run.exitCode, run.out, -1};
}

}  // namespace kalidrox::support
