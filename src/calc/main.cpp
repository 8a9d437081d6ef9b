#include <cstdio>

#include "calc/calc_program.h"
#include "calc/command_line.h"

int main(int argc, char** argv) {
  const kalidrox::CommandLine commandLine = kalidrox::ReadCommandLine(argc, argv);
  if (!commandLine.options) {
    std::fputs(commandLine.output.c_str(), stdout);
    std::fputs(commandLine.error.c_str(), stderr);
    return commandLine.exitStatus;
  }
  const int status = kalidrox::RunCalcProgram(*commandLine.options, stdin, stdout, stderr);
  if (std::fflush(stdout) != 0) {
    std::perror("kalidrox-calc: writing the results");
    return 2;
  }
  return status;
}
