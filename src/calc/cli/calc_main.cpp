#include "calc/cli/calc_main.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "calc/cli/calc_program.h"
#include "calc/cli/command_line.h"
#include "platform/end_signals.h"

namespace kalidrox {

int CalcMain(int argc, char** argv) {
  // A limit on the size of files is a write failure like a full disk, told
  // and ended with 2, not a signal that ends the program unexplained.
  signal(SIGXFSZ, SIG_IGN);
  InstallEndSignalCleanup();
  OutputChannel out(STDOUT_FILENO, "standard output");
  OutputChannel err(STDERR_FILENO, "standard error");
  CommandLine commandLine = ReadCommandLine(argc, argv);
  if (!commandLine.options) {
    out.Write(commandLine.output);
    err.Write(commandLine.error);
    return FinalExitStatus(commandLine.exitStatus, out, err);
  }
  CalcOptions& options = *commandLine.options;
  if (options.gnuplot.empty()) {
    if (const char* named = std::getenv("KALIDROX_GNUPLOT")) options.gnuplot = named;
  }
  options.searchPath = std::getenv("PATH");
  const int status = RunCalcProgram(options, stdin, out, err);
  return FinalExitStatus(status, out, err);
}

}  // namespace kalidrox
