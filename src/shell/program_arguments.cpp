/*
 * Turns the command line into one action, and supplies the texts for the actions that only print.
 * Arguments are read from left to right, and the first one that asks for help or version, or is
 * refused, settles the result. Nothing is printed and no file is opened here.
 */
#include "shell/program_arguments.h"

namespace kalidrox {
namespace {

// Shared by the help and the refusal message; it brings its own line end.
constexpr std::string_view kUsage = "Usage: kalidrox [FILE]\n";

ProgramArguments Refused(std::string problem) {
  return {ProgramArguments::Action::Refuse, {}, std::move(problem)};
}

}  // namespace

ProgramArguments ReadProgramArguments(std::span<const std::string_view> arguments) {
  ProgramArguments read;
  // Cleared by the first "--"; after it "-x" or a second "--" is taken as a file name.
  bool options = true;
  for (const std::string_view argument : arguments) {
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "-h" || argument == "--help")) {
      // Returns at once, dropping a FILE already read. "a --help" gives help, but "a b --help" is
      // refused at b.
      return {ProgramArguments::Action::Help, {}, {}};
    } else if (options && (argument == "-V" || argument == "--version")) {
      return {ProgramArguments::Action::Version, {}, {}};
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      // The size test lets a lone "-" through to the next branch, which refuses it even after
      // "--".
      return Refused("unknown option " + std::string(argument));
    } else if (argument == "-") {
      // The keys come from standard input; the data cannot.
      return Refused("FILE cannot be the standard input, which is the terminal");
    } else if (!read.dataFile.empty()) {
      return Refused("only one FILE is taken");
    } else if (argument.empty()) {
      // An empty dataFile means that none was given, so an empty name can't be accepted as one.
      return Refused("FILE is an empty name");
    } else {
      read.dataFile = std::string(argument);
    }
  }
  // With no arguments, or just "--", this is still Run with no file.
  return read;
}

std::string HelpText() {
  return std::string(kUsage) +
         "Thermal calculation of the current paths of vacuum arc-quenching chambers,\n"
         "full-screen in a terminal of at least 80x24, driven by single keys.\n"
         "\n"
         "  FILE           a data file as kalidrox-calc reads it: each new data set\n"
         "                 starts from its entries, and each one that passes the\n"
         "                 check (K) is written back into it; a missing FILE is\n"
         "                 made then\n"
         "  -h, --help     print this help and exit\n"
         "  -V, --version  print the version and exit\n"
         "\n"
         "The material table KALIDROX.TAB is read from the current directory, else\n"
         "from $XDG_DATA_HOME/kalidrox (~/.local/share/kalidrox), else from the copy\n"
         "installed with the program. P on the work menu appends a copy of the screen\n"
         "to KALIDROX.PRN in the current directory. See kalidrox(1).\n";
}

// KALIDROX_VERSION must be defined as a string when this is compiled.
std::string VersionText() { return std::string("kalidrox ") + KALIDROX_VERSION + "\n"; }

std::string UsageText(const std::string& problem) {
  return "kalidrox: " + problem + "\n" + std::string(kUsage) +
         "Try 'kalidrox --help' for more information.\n";
}

}  // namespace kalidrox
