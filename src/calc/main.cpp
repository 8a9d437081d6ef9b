/*
 * Reads the command line, then either prints the text it asks for or runs the calculation; both
 * ways end in FinalExitStatus, which is given the two output channels along with the status.
 */
#include <unistd.h>

#include <cstdio>

#include "calc/calc_program.h"
#include "calc/command_line.h"

int main(int argc, char** argv) {
  kalidrox::OutputChannel out(STDOUT_FILENO, "standard output");
  kalidrox::OutputChannel err(STDERR_FILENO, "standard error");
  const kalidrox::CommandLine commandLine = kalidrox::ReadCommandLine(argc, argv);
  // Without options there is nothing to compute, only a help, version or error text to write.
  if (!commandLine.options) {
    out.Write(commandLine.output);
    err.Write(commandLine.error);
    return kalidrox::FinalExitStatus(commandLine.exitStatus, out, err);
  }
  const int status = kalidrox::RunCalcProgram(*commandLine.options, stdin, out, err);
  return kalidrox::FinalExitStatus(status, out, err);
}
