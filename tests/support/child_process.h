#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace kalidrox::support {

// Where a program's standard output goes.
enum class OutputTo {
  Pipe,        // a pipe read into ChildRun::out
  ClosedPipe,  // a pipe whose reader has gone before the program starts
  File,        // ChildOptions::outputFile (such as /dev/full)
};

// How a test starts a program. It starts as a shell starts it, with SIGPIPE
// as the system sets it, whatever the test does with it.
struct ChildOptions {
  std::vector<std::string> arguments;  // the program first
  // What the program reads on standard input, from a file that holds it.
  std::string input;
  // Standard input closed instead, as `program <&-` starts it.
  bool inputClosed = false;
  std::string workingDirectory;  // empty: the test's own
  // NAME=value entries that replace or add to the test's environment, and
  // names left out of it.
  std::vector<std::string> environment;
  std::vector<std::string> unsetNames;
  // SIGALRM ends a program that runs longer, so that a program that hangs
  // cannot hang the test run; 0 for none.
  unsigned hangGuardSeconds = 0;
  OutputTo output = OutputTo::Pipe;
  std::string outputFile;  // for OutputTo::File; relative to the working directory
  // A limit in bytes on the files the program writes, -1 for none. SIGXFSZ
  // is left at its default, which ends the program; one that ignores it
  // sees the write past the limit stop short and the next one fail.
  long long fileSizeLimit = -1;
};

// How the program ended and what it wrote.
struct ChildRun {
  bool exited = false;  // false when a signal ended it
  int exitCode = -1;
  std::string out;
  std::string err;
  long inputRead = 0;  // bytes of its input the program took
};

// Runs the program to its end, its standard error (and its standard output,
// unless the options send it elsewhere) read through a pipe.
ChildRun RunChild(const ChildOptions& options);

// A program running on a pseudo-terminal of its own, which is its standard
// input, output and error; the test holds the other side.
struct TerminalChild {
  pid_t pid = -1;
  int terminal = -1;
};

// Starts the program on a terminal of the given size, or of the system's
// default size when rows and columns are 0. The options' input is not used:
// what the program reads is typed on the terminal.
TerminalChild StartOnTerminal(const ChildOptions& options, int rows = 0, int columns = 0);

// Runs the program to its end on a fresh terminal with its default
// settings, with `typed` typed on it at once; the output is all the
// terminal showed, its echo of the typing included.
ChildRun RunOnTerminal(const ChildOptions& options, std::string_view typed);

}  // namespace kalidrox::support
