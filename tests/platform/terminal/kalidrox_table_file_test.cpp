// The material table as the real program reads it from its directory: files
// no table should be, and the program still answering while it reads.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/terminal/program_in_terminal.h"
#include "support/keystrokes.h"

namespace kalidrox::support {
namespace {

using support::Join;
using support::kDown;
using support::kEnter;
using support::kRight;
using support::Strokes;
using support::Typed;
using support::WorkedExample;

constexpr char kReadError[] = " Błąd odczytu KALIDROX.TAB ";

// The worked example with rA emptied by a refused entry, then K: the check
// stops at rA and offers the material table.
Strokes ToTheTableOffer() {
  return Join({{Typed('P')},
               WorkedExample(),
               {kRight, kDown, kDown, Typed('D'), kEnter, Typed('K'), Typed('x')}});
}

bool EndedBy(const std::optional<int>& status, int signalNumber) {
  return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signalNumber;
}

using TableFile = ProgramInTerminal;

bool ShowsTheReadError(const VirtualTerminal& shown) {
  return shown.RowText(25).find(kReadError) != std::string::npos;
}

enum class Then { Wait, Terminate, HangUp };

class HugeTable : public ProgramInTerminal, public testing::WithParamInterface<Then> {};

// A table that reads as one endless line (a sparse file of 200 GB costs no
// disk): the reading stops soon with the read error, and an end signal or
// the terminal's hang-up while it reads ends the program at once.
TEST_P(HugeTable, LeavesTheProgramAnswering) {
  { std::ofstream(Directory().PathOf("KALIDROX.TAB")); }
  std::filesystem::resize_file(Directory().PathOf("KALIDROX.TAB"), 200ULL << 30);
  Start();
  Type(ToTheTableOffer());
  const int bells = Shown().Bells();
  Session().Send("T");
  switch (GetParam()) {
    case Then::Wait:
      EXPECT_TRUE(
          Session().WaitUntil([&] { return ShowsTheReadError(Shown()); }, std::chrono::seconds(2)))
          << Shown().Text();
      EXPECT_EQ(Shown().Bells(), bells + 1);
      break;
    case Then::Terminate:
      // The T taken and the reading begun.
      Session().Pause(std::chrono::milliseconds(200));
      Session().Signal(SIGTERM);
      EXPECT_TRUE(EndedBy(Session().WaitForExit(std::chrono::seconds(2)), SIGTERM));
      EXPECT_FALSE(Shown().AltScreen());
      EXPECT_TRUE(Shown().CursorVisible());
      EXPECT_TRUE(Session().Canonical());
      break;
    case Then::HangUp:
      Session().Pause(std::chrono::milliseconds(200));
      Session().HangUp();
      EXPECT_TRUE(EndedBy(Session().WaitForExit(std::chrono::seconds(2)), SIGHUP));
      break;
  }
}

std::string NameOf(const testing::TestParamInfo<Then>& info) {
  switch (info.param) {
    case Then::Wait:
      return "Wait";
    case Then::Terminate:
      return "Terminate";
    case Then::HangUp:
      return "HangUp";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(TableFile, HugeTable,
                         testing::Values(Then::Wait, Then::Terminate, Then::HangUp), NameOf);

// A table whose reading fails once it is open (here the program's own
// memory, which cannot be read from its start): the read error with the
// bell, then the form.
TEST_F(TableFile, AReadErrorAfterTheOpenIsSaid) {
  std::filesystem::create_symlink("/proc/self/mem", Directory().PathOf("KALIDROX.TAB"));
  Start();
  Type(ToTheTableOffer());
  const int bells = Shown().Bells();
  Session().Send("T");
  EXPECT_TRUE(
      Session().WaitUntil([&] { return ShowsTheReadError(Shown()); }, std::chrono::seconds(2)))
      << Shown().Text();
  EXPECT_EQ(Shown().Bells(), bells + 1);
}

}  // namespace
}  // namespace kalidrox::support
