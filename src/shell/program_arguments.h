#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kalidrox {

// What KALIDROX's command line asks for.
struct ProgramArguments {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  std::string dataFile;  // for Run: the data file, empty for none
  std::string problem;   // for Refuse: what is wrong, for the usage message
};

// Reads `kalidrox [--help | --version | [--] FILE]`.
ProgramArguments ReadProgramArguments(std::span<const std::string_view> arguments);

// What --help and --version print, and the usage message of a refused
// command line (its problem first).
std::string HelpText();
std::string VersionText();
std::string UsageText(const std::string& problem);

}  // namespace kalidrox
