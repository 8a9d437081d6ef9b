// The kalidrox program's command line, settled before the terminal is
// touched: on a terminal, all it shows is what it writes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temporary_directory.h"

namespace kalidrox {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// What a terminal shows of text written to it: LF as CR LF.
std::string OnTerminal(const std::string& text) {
  std::string shown;
  // Both arms are made std::string, as the conditional needs one common type. "a\nb\n" comes out
  // as "a\r\nb\r\n".
  for (char c : text) shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return shown;
}

// Runs the program without giving it a terminal, which keeps its output and its error messages
// apart in out and err. The program's path has to come first, since the child's argument list
// includes its own name.
support::ChildRun RunKalidrox(const std::vector<std::string>& arguments,
                              const std::string& directory = "") {
  support::ChildOptions options;
  options.arguments = {KALIDROX_PROGRAM};
  options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
  options.workingDirectory = directory;
  options.environment = {"TERM=xterm-256color"};
  options.hangGuardSeconds = 10;
  return support::RunChild(options);
}

// Runs the program on a terminal, where the tests look for error messages in out too, with each
// line feed shown as CR LF. The working directory lets a test name its files without a path.
support::ChildRun RunKalidroxOnTerminal(const std::vector<std::string>& arguments,
                                        const std::string& directory) {
  support::ChildOptions options;
  options.arguments = {KALIDROX_PROGRAM};
  options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
  options.workingDirectory = directory;
  options.environment = {"TERM=xterm-256color", "LC_ALL=C.UTF-8"};
  options.hangGuardSeconds = 10;
  // Nothing is typed, so a program that went on to wait for a key would not end by itself; the
  // hang guard bounds such a run.
  return support::RunOnTerminal(options, "");
}

TEST(KalidroxProgram, HelpAndVersionGoToStandardOutput) {
  for (const char* option : {"--help", "-h"}) {
    const support::ChildRun run = RunKalidrox({option});
    EXPECT_EQ(run.exitCode, 0) << option;
    EXPECT_THAT(run.out, StartsWith("Usage: kalidrox [FILE]\n")) << option;
    EXPECT_THAT(run.out, HasSubstr("KALIDROX.TAB")) << option;
    EXPECT_EQ(run.err, "") << option;
  }
  for (const char* option : {"--version", "-V"}) {
    const support::ChildRun run = RunKalidrox({option});
    EXPECT_EQ(run.exitCode, 0) << option;
    // The whole output is compared, so even an extra line would fail here, whereas the help text
    // is only sampled.
    EXPECT_EQ(run.out, std::string("kalidrox ") + KALIDROX_VERSION + "\n") << option;
  }
}

TEST(KalidroxProgram, HelpThatCannotBeWrittenIsAFailure) {
  support::ChildOptions options;
  options.arguments = {KALIDROX_PROGRAM, "--help"};
  options.output = support::OutputTo::File;
  // Linux lets /dev/full be opened but fails every write to it with "no space left". The status
  // can be 2 only if the program looks at the result of its writing, including what a buffer holds
  // back until it is flushed.
  options.outputFile = "/dev/full";
  EXPECT_EQ(support::RunChild(options).exitCode, 2);
}

TEST(KalidroxProgram, HelpOnATerminalLeavesItAlone) {
  support::TemporaryDirectory directory;
  const support::ChildRun help = RunKalidroxOnTerminal({"--help"}, directory.Path());
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, StartsWith(OnTerminal("Usage: kalidrox [FILE]\n")));
  // Terminal control sequences start with the escape character, so its absence shows that the
  // screen was neither cleared nor switched.
  EXPECT_EQ(help.out.find('\x1b'), std::string::npos) << "no control sequence";
}

TEST(KalidroxProgram, AWrongCommandLineGivesTheUsageAndStatus2) {
  // Each problem is the first line of the error output, and the usage lines that follow are the
  // same for all. Two FILEs are refused before either is looked for: a.dat and b.dat are never
  // created.
  const struct {
    std::vector<std::string> arguments;
    std::string problem;
  } cases[] = {
      {{"--colour"}, "kalidrox: unknown option --colour\n"},
      {{"-x", "a.dat"}, "kalidrox: unknown option -x\n"},
      {{"a.dat", "b.dat"}, "kalidrox: only one FILE is taken\n"},
      {{"-"}, "kalidrox: FILE cannot be the standard input, which is the terminal\n"},
  };
  for (const auto& wrong : cases) {
    const support::ChildRun run = RunKalidrox(wrong.arguments);
    EXPECT_EQ(run.exitCode, 2) << wrong.problem;
    EXPECT_EQ(run.out, "") << wrong.problem;
    EXPECT_EQ(run.err, wrong.problem +
                           "Usage: kalidrox [FILE]\n"
                           "Try 'kalidrox --help' for more information.\n");
  }
}

// Each FILE the form cannot hold: kalidrox-calc's message naming the line,
// and not a byte for the terminal.
TEST(KalidroxProgram, ARefusedDataFileEndsBeforeTheTerminalIsTouched) {
  support::TemporaryDirectory directory;
  directory.Write("unknown.dat", "dA = 0.05\nTx = 350\n");
  directory.Write("refused.dat", "dA = 0.05\nh1 = 4 cm\n");
  // The value is a plain 2000, but its text has 4 digits, a point and 13 zeros, 18 characters in
  // all. It is refused for its length, not its size.
  directory.Write("long.dat", "I = 2000.0000000000000\n");
  directory.Write("twice.dat", "I = 2000\nI = 2500\n");
  directory.MakeDirectory("folder.dat");
  // Opening a FIFO for reading normally waits for a writer, and none comes here. A program that
  // opened the file before checking its kind would hang until the guard ended it.
  ASSERT_EQ(mkfifo(directory.PathOf("fifo.dat").c_str(), 0600), 0);
  // The names are relative to the temporary directory, and the messages must repeat them as given.
  // /proc/self/mem counts as a regular file, so it passes the check that stops /dev/full and fails
  // only when it is read.
  const struct {
    std::string file;
    std::string message;
  } cases[] = {
      {"unknown.dat",
       "unknown.dat:2: unknown symbol \"Tx\" (see kalidrox-calc --help for the symbols)"},
      {"refused.dat", "refused.dat:2: h1 = \"4 cm\" is not a number"},
      {"long.dat", "long.dat:1: I = \"2000.0000000000000\": the text has 18 characters"},
      {"twice.dat", "twice.dat:2: I is given again (first on twice.dat:1)"},
      {"folder.dat", "the data file folder.dat is not a regular file"},
      {"fifo.dat", "the data file fifo.dat is not a regular file"},
      {"/dev/full", "the data file /dev/full is not a regular file"},
      {"/proc/self/mem", "cannot read the data file /proc/self/mem"},
  };
  for (const auto& refused : cases) {
    const support::ChildRun run = RunKalidroxOnTerminal({refused.file}, directory.Path());
    EXPECT_EQ(run.exitCode, 2) << refused.file;
    // Only the start is compared, so a message may go on after the part listed here.
    EXPECT_THAT(run.out, StartsWith("kalidrox: " + refused.message)) << refused.file;
    EXPECT_THAT(run.out, HasSubstr(OnTerminal("kalidrox: the data file is refused\n")));
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << refused.file << ": no control sequence";
  }
}

}  // namespace
}  // namespace kalidrox
