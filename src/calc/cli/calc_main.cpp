#include "calc/cli/calc_main.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "calc/cli/calc_program.h"
#include "calc/cli/chart_hand_over.h"
#include "calc/cli/command_line.h"

namespace kalidrox {

int CalcMain(int argc, char** argv, ChartMaker* charts) {
  // A file-size limit reached is a failed write, reported as every other
  // one is, not the end of the program.
  std::signal(SIGXFSZ, SIG_IGN);
  OutputChannel out(STDOUT_FILENO, "standard output");
  OutputChannel err(STDERR_FILENO, "standard error");
  const CommandLine commandLine = ReadCommandLine(argc, argv);
  if (!commandLine.options) {
    out.Write(commandLine.output);
    err.Write(commandLine.error);
    return FinalExitStatus(commandLine.exitStatus, out, err);
  }
  if (commandLine.options->chart && charts == nullptr) return HandOverToChartingProgram(argv, err);
  const int status = RunCalcProgram(*commandLine.options, stdin, out, err, charts);
  return FinalExitStatus(status, out, err);
}

}  // namespace kalidrox
