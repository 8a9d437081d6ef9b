// The real terminal host in a real terminal: the probe program runs in a
// pseudo-terminal read through an emulator.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "platform/screen_text.h"
#include "platform/terminal/probe_picture.h"
#include "platform/terminal/pty_session.h"
#include "platform/terminal/shown_model.h"
#include "support/temporary_directory.h"

namespace kalidrox::support {
namespace {

// Used in failure messages, where the count has no meaning and is given as 0.
std::string KeyName(Key key) { return ProbeKeyLine(key, 0); }

// However busy the machine, a key the probe reads is shown within this.
constexpr std::chrono::seconds kKeyShownWithin(3);

class TerminalHostTest : public testing::Test {
 protected:
  // Replacing the session ends the previous one, so a test may start several probes in turn. The
  // crash word, if there is one, becomes the probe's first argument.
  PtySession& Start(const std::string& crash = "", const std::string& type = "xterm-256color") {
    PtySession::Options options;
    options.terminalType = type;
    // The path of the probe program, given at compile time.
    options.arguments = {KALIDROX_TERMINAL_PROBE};
    if (!crash.empty()) options.arguments.push_back(crash);
    options.workingDirectory = directory_.Path();
    session_.emplace(options);
    return *session_;
  }

  // Starts the probe and waits for its first picture.
  PtySession& StartShown(const std::string& crash = "") {
    // Uses the default terminal type, because PictureDifference expects sixteen colours.
    PtySession& session = Start(crash);
    EXPECT_TRUE(session.WaitUntil([&] { return Shows(model_); }))
        << PictureDifference(session.Shown(), model_);
    return session;
  }

  bool Shows(const ScreenBuffer& model) {
    return PictureDifference(session_->Shown(), model).empty();
  }

  // Types a key and waits until the probe shows it; false when it does
  // not, soon: the probe shows a key at once.
  bool Type(const std::string& bytes, Key expected) {
    session_->Send(bytes);
    PutText(model_, kProbeKeyRow, ProbeKeyLine(expected, ++keys_) + "      ", 7);
    const bool shown = session_->WaitUntil([&] { return Shows(model_); }, kKeyShownWithin);
    EXPECT_TRUE(shown) << KeyName(expected) << "\n" << session_->Shown().RowText(kProbeKeyRow);
    return shown;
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

  // Declared before the session so that it is destroyed after it: the directory has to outlast the
  // program working in it.
  support::TemporaryDirectory directory_;
  std::optional<PtySession> session_;
  ScreenBuffer model_ = ProbePicture();
  int keys_ = 0;
};

TEST_F(TerminalHostTest, DrawsThePictureOnTheAlternateScreen) {
  PtySession& session = StartShown();
  EXPECT_TRUE(session.Shown().AltScreen());
  EXPECT_TRUE(session.WaitUntil([&] {
    return CursorDifference(session.Shown(), kProbeCursorColumn, kProbeCursorRow, CursorShape::Line)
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
      {"\x1b[A", {0, 72}}, {"H", {'H', 35}},   {"\x1b[1;5P", {0, 94}}, {"\xc4\x85", {134, 0}},
      {"\x03", {3, 46}},   {"\x1a", {26, 44}}, {"\x7f", {8, 14}},      {"\r", {13, 28}},
      {"\x1bx", {0, 45}},  {"\x1b", {27, 1}},  {"\x1b[6~", {0, 81}},   {"\x1bOP", {0, 59}},
  };
  // The first key read wrongly ends the test: the others would wait in vain.
  for (const Typed& key : typed) ASSERT_TRUE(Type(key.bytes, key.key));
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
    ASSERT_TRUE(
        session.WaitUntil([&] { return session.Shown().RowText(1).starts_with("KALIDROX"); }));
    session.Send(key.bytes);
    ASSERT_TRUE(session.WaitUntil(
        [&] { return session.Shown().RowText(kProbeKeyRow) == ProbeKeyLine(key.key, 1); },
        kKeyShownWithin))
        << session.Shown().RowText(kProbeKeyRow);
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
    return CursorDifference(session.Shown(), kProbeCursorColumn, kProbeCursorRow, CursorShape::Line)
        .empty();
  }));
}

TEST_F(TerminalHostTest, StandardErrorDoesNotReachTheScreen) {
  PtySession& session = StartShown();
  Type("e", {'e', 18});
  // The probe reads its next key after writing the message, so once this key is shown the message
  // has been written and would be on the screen if it could get there.
  Type("a", {'a', 30});
  EXPECT_EQ(session.Shown().Text().find("message"), std::string::npos);
}

TEST_F(TerminalHostTest, BellRings) {
  PtySession& session = StartShown();
  Type("b", {'b', 48});
  // Exactly one bell: a second one, or one rung at the start, fails the test.
  EXPECT_TRUE(session.WaitUntil([&] { return session.Shown().Bells() == 1; }));
}

TEST_F(TerminalHostTest, PrintAppendsTheScreenAsTextWithFormFeeds) {
  StartShown();
  Type("p", {'p', 25});
  // The probe draws the key line before printing, so the page already contains the p that asked
  // for it. The second page differs from the first in the key count.
  const std::string first = ScreenText(model_) + '\f';
  Type("p", {'p', 25});
  const std::string second = ScreenText(model_) + '\f';
  // Sent without Type, because the picture may be gone before it could be compared. The printer
  // file is read after the exit, when nothing more can be added.
  session_->Send("q");
  ASSERT_TRUE(session_->WaitForExit());
  EXPECT_EQ(directory_.Read("KALIDROX.PRN"), first + second);
}

// The signals the running program ignores, from the kernel's own account.
unsigned long long IgnoredSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigIgn:")) return std::stoull(line.substr(7), nullptr, 16);
  }
  return 0;
}

// A printer file that is a pipe whose reader leaves: the program goes on.
// A reader closing just between the program's open and its write would
// raise SIGPIPE, which the program ignores.
TEST_F(TerminalHostTest, PrintIntoAPipeWhoseReaderLeaves) {
  ASSERT_EQ(mkfifo(directory_.PathOf("KALIDROX.PRN").c_str(), 0600), 0);
  PtySession& session = StartShown();
  EXPECT_NE(IgnoredSignals(session.Pid()) & (1ULL << (SIGPIPE - 1)), 0u);
  // The reader is there before the print, reads its start and leaves.
  const int reader = open(directory_.PathOf("KALIDROX.PRN").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  Type("p", {'p', 25});
  pollfd readable = {reader, POLLIN, 0};
  EXPECT_EQ(poll(&readable, 1, 3000), 1);
  char start[16];
  EXPECT_GT(read(reader, start, sizeof start), 0);
  close(reader);
  Type("p", {'p', 25});
  Type("a", {'a', 30});
  EXPECT_TRUE(session.Running());
}

TEST_F(TerminalHostTest, NormalEndGivesTheTerminalBack) {
  StartShown();
  session_->Send("q");
  const auto status = session_->WaitForExit();
  // Stops the test here if the program did not end in time, as the status is dereferenced next.
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  ExpectGivenBack();
}

class EndSignal : public TerminalHostTest, public testing::WithParamInterface<int> {};

// The parent must see a death by the signal itself. A program that tidied up and then returned an
// exit code would fail.
TEST_P(EndSignal, GivesTheTerminalBackAndEndsByTheSignal) {
  StartShown();
  session_->Signal(GetParam());
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam()) << *status;
  ExpectGivenBack();
}

// Every signal that would end the program, real-time ones included.
INSTANTIATE_TEST_SUITE_P(TerminalHost, EndSignal,
                         testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGALRM, SIGUSR1,
                                         SIGUSR2, SIGPROF, SIGVTALRM, SIGIO, SIGPWR, SIGSTKFLT,
                                         SIGXCPU, SIGRTMIN, SIGRTMAX),
                         [](const testing::TestParamInfo<int>& info) {
                           const char* name = sigabbrev_np(info.param);
                           return name != nullptr ? std::string(name)
                                                  : "RT" + std::to_string(info.param);
                         });

// The word in how serves as the probe's argument and as the name of the test.
struct CrashCase {
  const char* how;
  int signalNumber;
};

// GoogleTest finds this by the type's namespace and prints the word in place of the raw bytes.
void PrintTo(const CrashCase& crash, std::ostream* out) { *out << crash.how; }

class Crash : public TerminalHostTest, public testing::WithParamInterface<CrashCase> {};

TEST_P(Crash, GivesTheTerminalBackAndEndsByTheSignal) {
  StartShown(GetParam().how);
  // The first key sets off the crash before it is drawn, so there is no key line to wait for.
  session_->Send("x");
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam().signalNumber) << *status;
  ExpectGivenBack();
}

INSTANTIATE_TEST_SUITE_P(TerminalHost, Crash,
                         testing::Values(CrashCase{"segv", SIGSEGV}, CrashCase{"abort", SIGABRT},
                                         CrashCase{"trap", SIGTRAP}, CrashCase{"sys", SIGSYS}),
                         [](const testing::TestParamInfo<CrashCase>& info) {
                           return std::string(info.param.how);
                         });

TEST_F(TerminalHostTest, LostTerminalEndsTheProgram) {
  StartShown();
  // Ends with the exit status alone: after the hang-up there is no terminal left to be given back.
  session_->HangUp();
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGHUP) << *status;
}

TEST_F(TerminalHostTest, TooSmallTerminalShowsTheNoticeAndKeysWaitForThePicture) {
  PtySession& session = StartShown();
  Type("a", {'a', 30});
  session.Resize(20, 60);
  EXPECT_TRUE(session.WaitUntil([&] {
    return session.Shown().RowText(2) == "Potrzeba 80×24 znaków, jest 60×20.";
  })) << session.Shown().Text();
  EXPECT_TRUE(session.WaitUntil([&] { return !session.Shown().CursorVisible(); }));
  // Typed while the notice stands: taken once the picture is back.
  session.Send("z");
  session.Pause(std::chrono::milliseconds(50));
  EXPECT_EQ(session.Shown().RowText(1), "Za małe okno terminala.");
  session.Resize(25, 80);
  PutText(model_, kProbeKeyRow, ProbeKeyLine({'z', 44}, ++keys_) + "      ", 7);
  EXPECT_TRUE(session.WaitUntil([&] {
    return Shows(model_) &&
           CursorDifference(session.Shown(), kProbeCursorColumn, kProbeCursorRow, CursorShape::Line)
               .empty();
  })) << PictureDifference(session.Shown(), model_);
  Type("y", {'y', 21});
  // A larger terminal shows the picture in its top left corner.
  session.Resize(30, 100);
  EXPECT_TRUE(session.WaitUntil([&] {
    return Shows(model_) && session.Shown().RowText(26).empty() &&
           session.Shown().At(81, 1).glyph == U' ';
  })) << session.Shown().Text();
}

// Esc on the notice asks whether to end; N takes the question back, keys
// other than T and N wait for the picture; T ends the program as its own
// end prompt does.
TEST_F(TerminalHostTest, EscThenTOnTheNoticeEndsTheProgram) {
  PtySession& session = StartShown();
  session.Resize(20, 60);
  const auto rowSays = [&](int row, const std::string& text) {
    return session.WaitUntil([&] { return session.Shown().RowText(row) == text; });
  };
  EXPECT_TRUE(rowSays(6, "Esc, potem T: koniec programu.")) << session.Shown().Text();
  session.Send("\x1b");
  EXPECT_TRUE(rowSays(6, "Koniec programu KALIDROX ?..(T/N)")) << session.Shown().Text();
  EXPECT_TRUE(rowSays(7, "End the program KALIDROX? (T/N)"));
  session.Send("x");
  session.Send("n");
  EXPECT_TRUE(rowSays(6, "Esc, potem T: koniec programu.")) << session.Shown().Text();
  session.Resize(25, 80);
  PutText(model_, kProbeKeyRow, ProbeKeyLine({'x', 45}, ++keys_) + "      ", 7);
  EXPECT_TRUE(session.WaitUntil([&] { return Shows(model_); }))
      << PictureDifference(session.Shown(), model_);

  session.Resize(23, 80);
  EXPECT_TRUE(rowSays(2, "Potrzeba 80×24 znaków, jest 80×23.")) << session.Shown().Text();
  session.Send("\x1b");
  EXPECT_TRUE(rowSays(6, "Koniec programu KALIDROX ?..(T/N)")) << session.Shown().Text();
  session.Send("T");
  const auto status = session.WaitForExit(std::chrono::seconds(3));
  ASSERT_TRUE(status) << "still running";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  ExpectGivenBack();
}

// Keys arriving with a resize, seen in the same poll (the resize's signal
// never comes, as when it comes late): the terminal's size decides whose a
// key is, and no key is lost. A key with the shrink was typed for the
// picture, so was a key with the growth; keys typed on the notice wait.
TEST_F(TerminalHostTest, AKeyArrivingWithAResizeIsNeverLost) {
  struct Case {
    const char* name;
    std::string withShrink;
    std::string onTheNotice;
    std::string withGrowth;
    std::vector<Key> shown;
  };
  const Case cases[] = {
      {"a, x", "a", "", "x", {{'a', 30}, {'x', 45}}},
      {"Esc, Esc", "\x1b", "", "\x1b", {{27, 1}, {27, 1}}},
      {"a, x on the notice, y", "a", "x", "y", {{'a', 30}, {'x', 45}, {'y', 21}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_ = ProbePicture();
    PtySession& session = StartShown("unsignalled-resize");
    // Without the signal, a key makes the host look at the size.
    session.Resize(20, 60);
    session.Send(c.withShrink);
    ASSERT_TRUE(
        session.WaitUntil([&] { return session.Shown().RowText(1) == "Za małe okno terminala."; },
                          std::chrono::seconds(3)))
        << session.Shown().Text();
    session.Send(c.onTheNotice);
    session.Pause(std::chrono::milliseconds(50));
    session.Resize(25, 80);
    session.Send(c.withGrowth);
    // The last key shown as the last of them all: none was lost.
    keys_ = static_cast<int>(c.shown.size());
    PutText(model_, kProbeKeyRow, ProbeKeyLine(c.shown.back(), keys_) + "      ", 7);
    EXPECT_TRUE(session.WaitUntil([&] { return Shows(model_); }, std::chrono::seconds(3)))
        << PictureDifference(session.Shown(), model_);
  }
}

TEST_F(TerminalHostTest, ContinuedProgramDrawsEverythingAgain) {
  PtySession& session = StartShown();
  // SIGSTOP cannot be caught, so the program has no chance to prepare. It has to redraw on
  // SIGCONT, not knowing that the screen was cleared and written over meanwhile.
  session.Signal(SIGSTOP);
  session.Scribble("\x1b[H\x1b[2J[1]+  Stopped");
  session.Signal(SIGCONT);
  EXPECT_TRUE(session.WaitUntil([&] { return Shows(model_); }))
      << PictureDifference(session.Shown(), model_);
  // A further key shows that input works again too, with the count carried on.
  Type("a", {'a', 30});
}

TEST_F(TerminalHostTest, SuspendedFromOutsideComesBackWhole) {
  PtySession& session = StartShown();
  // The probe's process group has no parent shell, so the stop is
  // discarded and the program goes on at once, as after fg.
  session.Signal(SIGTSTP);
  session.Scribble("\x1b[H\x1b[2J");
  // The alternate screen is asked for as well, because Shows compares cells and cannot tell which
  // screen they are on.
  EXPECT_TRUE(session.WaitUntil([&] { return session.Shown().AltScreen() && Shows(model_); }))
      << PictureDifference(session.Shown(), model_);
  Type("a", {'a', 30});
}

TEST_F(TerminalHostTest, BusyProgramKeepsShowingItsPictureAndSeesAKey) {
  PtySession& session = StartShown();
  // The probe now rewrites row 4 over and over, which the model does not follow, so the test looks
  // at that row alone.
  session.Send("w");
  std::string first;
  EXPECT_TRUE(session.WaitUntil([&] {
    first = session.Shown().RowText(4);
    return first.starts_with("przebieg");
  }));
  // first holds the row as it was when the wait above ended; a different text proves that a later
  // pass reached the screen.
  EXPECT_TRUE(session.WaitUntil([&] { return session.Shown().RowText(4) != first; }));
  // One q does two things: it ends the busy loop, which just polls for a waiting key, and is then
  // read as the key that quits.
  session.Send("q");
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
}  // namespace kalidrox::support
