/*
 * Runs the calculator once in a temporary directory of its own: the files are laid out first, then
 * the options for the child process are filled in, and the outcome is gathered into one CalcRun.
 */
#include "calc/program_run.h"

#include <sstream>

#include "support/child_process.h"
#include "support/temporary_directory.h"

namespace kalidrox::support {

CalcRun RunCalc(const std::vector<std::string>& arguments, const std::string& input,
                const std::vector<std::pair<std::string, std::string>>& files,
                const OutputTarget& output, const std::vector<std::string>& environment) {
  const support::TemporaryDirectory directory;
  for (const auto& [name, content] : files) {
    if (name.ends_with('/')) {
      directory.MakeDirectory(name);
    } else {
      directory.Write(name, content);
    }
  }
  support::ChildOptions options;
  // The program's path comes first, as argument zero, and the caller's arguments follow it.
  options.arguments = {KALIDROX_CALC_PROGRAM};
  options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
  options.input = input;
  options.environment = environment;
  options.workingDirectory = directory.Path();
  if (!output.file.empty()) {
    options.output = support::OutputTo::File;
    options.outputFile = output.file;
  }
  options.fileSizeLimit = output.sizeLimit;
  const support::ChildRun run = support::RunChild(options);
  // Contents() is called while `directory` is still in scope; the map it gives has to be complete
  // before the directory object is destroyed on return.
  return {run.exited ? run.exitCode : -1, run.out, run.err, directory.Contents()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace kalidrox::support
