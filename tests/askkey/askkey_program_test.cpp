#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "askkey/program_run.h"
#include "support/temporary_directory.h"

namespace kalidrox {
namespace {

using support::RunOnTerminal;
using support::RunWithInputFile;

TEST(AskkeyProgram, AnswersFromRedirectedInput) {
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    int exitCode;
    std::string output;
    long inputRead;
  } cases[] = {
      {{"Y", "N"}, "y", 1, "", 1},
      {{"Y", "N"}, "N", 2, "", 1},
      {{"Y", "N"}, "x\r\nn\r\n", 2, "\a\a\a", 4},
      {{"Y", "N"}, "xYrest of the line\r\n", 1, "\a", 2},
      {{"Y", "N", "Y"}, "y", 3, "", 1},
      {{"1", "2", "3"}, "2", 2, "", 1},
      {{"Y", "N"}, "x\r\ny", 1, "\a\a\a", 4},
      // At the end of the input there is no answer and nothing more to ring for.
      {{"y"}, "y", 0, "\a", 1},
      {{"YES"}, "YES", 0, "\a\a\a", 3},
      {{}, "abc", 0, "\a\a\a", 3},
      {{"Y", "N"}, "", 0, "", 0},
  };
  for (const auto& c : cases) {
    const auto run = RunWithInputFile(c.arguments, c.input);
    ASSERT_TRUE(run.exited) << c.input;
    EXPECT_EQ(run.exitCode, c.exitCode) << c.input;
    EXPECT_EQ(run.output, c.output) << c.input;
    EXPECT_EQ(run.inputRead, c.inputRead) << c.input;
  }
}

// `printf 'xxxxY' | { askkey Y; echo $?; } | true`: the reader of the bells
// is gone, yet the script must learn which key was typed.
TEST(AskkeyProgram, AnswersWhenItsBellsCannotBeWritten) {
  const auto run = RunWithInputFile({"N", "Y"}, "xxxxYz", support::OutputTo::ClosedPipe);
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.inputRead, 5);
}

// Bells into a file at its size limit: the writes fail, the answer comes.
TEST(AskkeyProgram, AnswersWhenItsBellsOutgrowTheFileSizeLimit) {
  support::TemporaryDirectory directory;
  support::ChildOptions options;
  options.arguments = {ASKKEY_PROGRAM, "N", "Y"};
  options.input = "xxxxY";
  options.workingDirectory = directory.Path();
  options.output = support::OutputTo::File;
  options.outputFile = "bells";
  options.fileSizeLimit = 2;
  options.hangGuardSeconds = 10;
  const support::ChildRun run = support::RunChild(options);
  ASSERT_TRUE(run.exited) << "ended by a signal";
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(directory.Read("bells"), "\a\a");
}

// `askkey Y N <&-`: reading fails at once, which ends the input as its end
// does; no bell, no answer.
TEST(AskkeyProgram, ClosedInputEndsWithoutAnAnswer) {
  const auto run = support::RunWithClosedInput({"Y", "N"});
  ASSERT_TRUE(run.exited) << "still ringing: " << run.output.size() << " bells";
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "");
}

TEST(AskkeyProgram, ArgumentsPastThe255thNeverMatch) {
  std::vector<std::string> arguments(300, "-");
  arguments[254] = "A";
  arguments[255] = "B";
  arguments[299] = "A";
  const auto run = RunWithInputFile(arguments, "ba");
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(run.output, "\a");
}

TEST(AskkeyProgram, AnswersTypedLinesOnATerminal) {
  const struct {
    std::string typed;
    int exitCode;
    long bells;
  } cases[] = {
      {"y\r", 1, 0},    {"n\r", 2, 0},
      {"x\ry\r", 1, 2},                     // the terminal turns Enter into a line feed alone
      {"xN\r", 2, 1},   {"x\r\x04", 0, 2},  // Ctrl-D on an empty line ends the input
  };
  for (const auto& c : cases) {
    const auto run = RunOnTerminal({"Y", "N"}, c.typed);
    ASSERT_TRUE(run.exited) << c.typed;
    EXPECT_EQ(run.exitCode, c.exitCode) << c.typed;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\a'), c.bells) << c.typed;
  }
}

}  // namespace
}  // namespace kalidrox
