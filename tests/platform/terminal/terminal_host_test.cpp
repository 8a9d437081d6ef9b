// The real terminal host in a real terminal: the probe program runs in a
// pseudo-terminal read through an emulator.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/screen_text.h"
#include "platform/terminal/probe_picture.h"
#include "platform/terminal/pty_session.h"
#include "platform/terminal/shown_model.h"
#include "support/temporary_directory.h"

namespace kalidrox::support {
namespace {

std::string KeyName(Key key) { return ProbeKeyLine(key, 0); }

class TerminalHostTest : public testing::Test {
 protected:
  PtySession& Start(const std::string& crash = "", const std::string& type = "xterm-256color") {
    PtySession::Options options;
    options.terminalType = type;
    options.arguments = {KALIDROX_TERMINAL_PROBE};
    if (!crash.empty()) options.arguments.push_back(crash);
    options.workingDirectory = directory_.Path();
    session_.emplace(options);
    return *session_;
  }

  // Starts the probe and waits for its first picture.
  PtySession& StartShown(const std::string& crash = "") {
    PtySession& session = Start(crash);
    EXPECT_TRUE(session.WaitUntil([&] { return Shows(model_); }))
        << PictureDifference(session.Shown(), model_);
    return session;
  }

  bool Shows(const ScreenBuffer& model) {
    return PictureDifference(session_->Shown(), model).empty();
  }

  // Types a key and waits until the probe shows it.
  void Type(const std::string& bytes, Key expected) {
    session_->Send(bytes);
    PutText(model_, kProbeKeyRow, ProbeKeyLine(expected, ++keys_) + "      ", 7);
    EXPECT_TRUE(session_->WaitUntil([&] { return Shows(model_); }))
        << KeyName(expected) << "\n" << session_->Shown().RowText(kProbeKeyRow);
  }

  // The terminal as it was before the program: the normal screen, a visible
  // cursor of the terminal's own shape, and the shell's modes.
  void ExpectGivenBack() {
    const VirtualTerminal& shown = session_->Shown();
    EXPECT_FALSE(shown.AltScreen());
    EXPECT_TRUE(shown.CursorVisible());
    EXPECT_EQ(shown.CursorShape(), ShownCursorShape::Block);  // xterm's Se
    EXPECT_TRUE(session_->Canonical());
  }

  support::TemporaryDirectory directory_;
  std::optional<PtySession> session_;
  ScreenBuffer model_ = ProbePicture();
  int keys_ = 0;
};

TEST_F(TerminalHostTest, DrawsThePictureOnTheAlternateScreen) {
  PtySession& session = StartShown();
  EXPECT_TRUE(session.Shown().AltScreen());
  EXPECT_TRUE(session.WaitUntil([&] {
    return CursorDifference(session.Shown(), kProbeCursorColumn, kProbeCursorRow,
                            CursorShape::Line)
        .empty();
  }));
}

TEST_F(TerminalHostTest, KeysArriveAsPcKeys) {
  StartShown();
  struct Typed {
    std::string bytes;
    Key key;
  };
  const Typed typed[] = {
      {"\x1b[A", {0, 72}},  {"H", {'H', 35}},    {"\x1b[1;5P", {0, 94}}, {"\xc4\x85", {134, 0}},
      {"\x03", {3, 46}},    {"\x1a", {26, 44}},  {"\x7f", {8, 14}},      {"\r", {13, 28}},
      {"\x1bx", {0, 45}},   {"\x1b", {27, 1}},   {"\x1b[6~", {0, 81}},   {"\x1bOP", {0, 59}},
  };
  for (const Typed& key : typed) Type(key.bytes, key.key);
  EXPECT_TRUE(session_->Running());
}

// The same bytes are different keys in different terminals; the host goes
// by the terminal type it was started in.
TEST_F(TerminalHostTest, KeysOfTheTerminalType) {
  struct Typed {
    const char* type;
    std::string bytes;
    Key key;
  };
  const Typed typed[] = {
      {"linux", "\x1b[[A", {0, 59}},
      {"linux", "\x1b[25~", {0, 86}},
      {"screen", "\x1b[25~", {0, 84}},
      {"tmux-256color", "\x1b[1~", {0, 71}},
  };
  for (const Typed& key : typed) {
    SCOPED_TRACE(key.type);
    PtySession& session = Start("", key.type);
    ASSERT_TRUE(session.WaitUntil([&] { return session.Shown().RowText(1).starts_with("KALIDROX"); }));
    session.Send(key.bytes);
    EXPECT_TRUE(session.WaitUntil([&] {
      return session.Shown().RowText(kProbeKeyRow) == ProbeKeyLine(key.key, 1);
    })) << session.Shown().RowText(kProbeKeyRow);
  }
}

TEST_F(TerminalHostTest, CursorShapes) {
  PtySession& session = StartShown();
  Type("h", {'h', 35});
  EXPECT_TRUE(session.WaitUntil([&] { return !session.Shown().CursorVisible(); }));
  Type("k", {'k', 37});
  EXPECT_TRUE(session.WaitUntil([&] {
    return CursorDifference(session.Shown(), kProbeCursorColumn, kProbeCursorRow,
                            CursorShape::Block)
        .empty();
  }));
  Type("l", {'l', 38});
  EXPECT_TRUE(session.WaitUntil([&] {
    return CursorDifference(session.Shown(), kProbeCursorColumn, kProbeCursorRow,
                            CursorShape::Line)
        .empty();
  }));
}

TEST_F(TerminalHostTest, StandardErrorDoesNotReachTheScreen) {
  PtySession& session = StartShown();
  Type("e", {'e', 18});
  Type("a", {'a', 30});
  EXPECT_EQ(session.Shown().Text().find("message"), std::string::npos);
}

TEST_F(TerminalHostTest, BellRings) {
  PtySession& session = StartShown();
  Type("b", {'b', 48});
  EXPECT_TRUE(session.WaitUntil([&] { return session.Shown().Bells() == 1; }));
}

TEST_F(TerminalHostTest, PrintAppendsTheScreenAsTextWithFormFeeds) {
  StartShown();
  Type("p", {'p', 25});
  const std::string first = ScreenText(model_) + '\f';
  Type("p", {'p', 25});
  const std::string second = ScreenText(model_) + '\f';
  session_->Send("q");
  ASSERT_TRUE(session_->WaitForExit());
  EXPECT_EQ(directory_.Read("KALIDROX.PRN"), first + second);
}

TEST_F(TerminalHostTest, NormalEndGivesTheTerminalBack) {
  StartShown();
  session_->Send("q");
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  ExpectGivenBack();
}

class EndSignal : public TerminalHostTest, public testing::WithParamInterface<int> {};

TEST_P(EndSignal, GivesTheTerminalBackAndEndsByTheSignal) {
  StartShown();
  session_->Signal(GetParam());
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam()) << *status;
  ExpectGivenBack();
}

INSTANTIATE_TEST_SUITE_P(TerminalHost, EndSignal, testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

struct CrashCase {
  const char* how;
  int signalNumber;
};

void PrintTo(const CrashCase& crash, std::ostream* out) { *out << crash.how; }

class Crash : public TerminalHostTest, public testing::WithParamInterface<CrashCase> {};

TEST_P(Crash, GivesTheTerminalBackAndEndsByTheSignal) {
  StartShown(GetParam().how);
  session_->Send("x");
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam().signalNumber) << *status;
  ExpectGivenBack();
}

INSTANTIATE_TEST_SUITE_P(TerminalHost, Crash,
                         testing::Values(CrashCase{"segv", SIGSEGV}, CrashCase{"abort", SIGABRT}),
                         [](const testing::TestParamInfo<CrashCase>& info) {
                           return std::string(info.param.how);
                         });

TEST_F(TerminalHostTest, LostTerminalEndsTheProgram) {
  StartShown();
  session_->HangUp();
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGHUP) << *status;
}

TEST_F(TerminalHostTest, TooSmallTerminalShowsTheNoticeAndTakesNoKeys) {
  PtySession& session = StartShown();
  Type("a", {'a', 30});
  session.Resize(20, 60);
  EXPECT_TRUE(session.WaitUntil([&] {
    return session.Shown().RowText(1) == "Za małe okno terminala: potrzeba 80×25 znaków.";
  })) << session.Shown().Text();
  EXPECT_TRUE(session.WaitUntil([&] { return !session.Shown().CursorVisible(); }));
  session.Send("z");
  session.Resize(25, 80);
  EXPECT_TRUE(session.WaitUntil([&] {
    return Shows(model_) && CursorDifference(session.Shown(), kProbeCursorColumn,
                                             kProbeCursorRow, CursorShape::Line)
                                .empty();
  })) << PictureDifference(session.Shown(), model_);
  // The z typed while the notice stood was not taken.
  Type("y", {'y', 21});
  // A larger terminal shows the picture in its top left corner.
  session.Resize(30, 100);
  EXPECT_TRUE(session.WaitUntil([&] {
    return Shows(model_) && session.Shown().RowText(26).empty() &&
           session.Shown().At(81, 1).glyph == U' ';
  })) << session.Shown().Text();
}

TEST_F(TerminalHostTest, ContinuedProgramDrawsEverythingAgain) {
  PtySession& session = StartShown();
  session.Signal(SIGSTOP);
  session.Scribble("\x1b[H\x1b[2J[1]+  Stopped");
  session.Signal(SIGCONT);
  EXPECT_TRUE(session.WaitUntil([&] { return Shows(model_); }))
      << PictureDifference(session.Shown(), model_);
  Type("a", {'a', 30});
}

TEST_F(TerminalHostTest, SuspendedFromOutsideComesBackWhole) {
  PtySession& session = StartShown();
  // The probe's process group has no parent shell, so the stop is
  // discarded and the program goes on at once, as after fg.
  session.Signal(SIGTSTP);
  session.Scribble("\x1b[H\x1b[2J");
  EXPECT_TRUE(session.WaitUntil([&] { return session.Shown().AltScreen() && Shows(model_); }))
      << PictureDifference(session.Shown(), model_);
  Type("a", {'a', 30});
}

TEST_F(TerminalHostTest, BusyProgramKeepsShowingItsPictureAndSeesAKey) {
  PtySession& session = StartShown();
  session.Send("w");
  std::string first;
  EXPECT_TRUE(session.WaitUntil([&] {
    first = session.Shown().RowText(4);
    return first.starts_with("przebieg");
  }));
  EXPECT_TRUE(session.WaitUntil([&] { return session.Shown().RowText(4) != first; }));
  session.Send("q");
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
}  // namespace kalidrox::support
