#include <unistd.h>

#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor_write.h"
#include "platform/terminal/terminal_host.h"
#include "shell/data_file.h"
#include "shell/main_cycle.h"
#include "shell/program_arguments.h"

// kalidrox [FILE]: the command line and the data file are settled before
// the terminal is touched.
int main(int argc, char** argv) {
  // A file-size limit reached is a failed write, said on the screen.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const kalidrox::ProgramArguments read = kalidrox::ReadProgramArguments(arguments);
  switch (read.action) {
    // What could not be printed is a failure, as in kalidrox-calc.
    case kalidrox::ProgramArguments::Action::Help:
      return kalidrox::WriteAll(STDOUT_FILENO, kalidrox::HelpText()) == 0 ? 0 : 2;
    case kalidrox::ProgramArguments::Action::Version:
      return kalidrox::WriteAll(STDOUT_FILENO, kalidrox::VersionText()) == 0 ? 0 : 2;
    case kalidrox::ProgramArguments::Action::Refuse:
      kalidrox::WriteAll(STDERR_FILENO, kalidrox::UsageText(read.problem));
      return 2;
    case kalidrox::ProgramArguments::Action::Run:
      break;
  }
  std::optional<kalidrox::DataFile> dataFile;
  if (!read.dataFile.empty()) {
    kalidrox::DataFile::Opening opening = kalidrox::DataFile::Open(read.dataFile);
    if (!opening.file) {
      std::string messages;
      for (const kalidrox::InputProblem& problem : opening.problems) {
        messages += "kalidrox: " + problem.message + "\n";
      }
      kalidrox::WriteAll(STDERR_FILENO, messages + "kalidrox: the data file is refused\n");
      return 2;
    }
    dataFile = std::move(opening.file);
  }
  kalidrox::TerminalHost host;
  return kalidrox::RunKalidrox(host, dataFile ? &*dataFile : nullptr);
}
