// The real program in a real terminal emulator shows what the headless
// model shows for the same keys: glyphs, colours, blink, the cursor, the
// bells and the printed copies.

#include <stdlib.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pc_keyboard.h"
#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "platform/terminal/pty_session.h"
#include "platform/terminal/shown_model.h"
#include "shell/main_cycle.h"

namespace kalidrox::testing_terminal {
namespace {

// A key as the terminal sends it and as the PC gave it.
struct Stroke {
  std::string bytes;
  Key key;
};

Stroke Typed(char c) { return {std::string(1, c), KeyOfAscii(c)}; }

// What the headless model shows while it waits for the key after the
// given ones, or how it ended.
struct ModelState {
  ScreenBuffer screen;
  int cursorColumn = 1;
  int cursorRow = 1;
  CursorShape shape = CursorShape::Line;
  std::size_t bells = 0;
  std::string printed;
  std::optional<int> exitCode;
};

class RecordingHost : public ScriptedHost {
 public:
  using ScriptedHost::ScriptedHost;
  void Show(const ScreenBuffer& screen, int cursorColumn, int cursorRow) override {
    ScriptedHost::Show(screen, cursorColumn, cursorRow);
    state.screen = screen;
    state.cursorColumn = cursorColumn;
    state.cursorRow = cursorRow;
  }
  ModelState state;
};

CalendarDate SystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

ModelState RunModel(const std::vector<Stroke>& strokes, std::size_t count) {
  RecordingHost host(SystemDate());
  for (std::size_t i = 0; i < count; ++i) host.PushKey(strokes[i].key);
  try {
    host.state.exitCode = RunKalidrox(host);
  } catch (const ScriptExhausted&) {
  }
  host.state.shape = host.CurrentCursorShape();
  host.state.bells = host.Bells().size();
  for (const ScreenBuffer& copy : host.Printed()) host.state.printed += ScreenText(copy) + '\f';
  return host.state;
}

struct Scenario {
  const char* name;
  std::vector<Stroke> strokes;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class KalidroxInTerminal : public testing::TestWithParam<Scenario> {
 protected:
  KalidroxInTerminal() {
    char pattern[] = "/tmp/kalidrox-e2e-XXXXXX";
    directory_ = mkdtemp(pattern);
  }
  ~KalidroxInTerminal() override { std::filesystem::remove_all(directory_); }

  std::string Printed() const {
    std::ifstream file(directory_ + "/KALIDROX.PRN", std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
  }

  std::string Difference(PtySession& session, const ModelState& model) {
    if (std::string picture = PictureDifference(session.Shown(), model.screen); !picture.empty()) {
      return picture;
    }
    if (std::string cursor = CursorDifference(session.Shown(), model.cursorColumn,
                                              model.cursorRow, model.shape);
        !cursor.empty()) {
      return cursor;
    }
    if (static_cast<std::size_t>(session.Shown().Bells()) != model.bells) {
      return std::to_string(session.Shown().Bells()) + " bells, wanted " +
             std::to_string(model.bells);
    }
    if (Printed() != model.printed) return "printed copies differ";
    return "";
  }

  std::string directory_;
};

TEST_P(KalidroxInTerminal, ShowsWhatTheModelShows) {
  const std::vector<Stroke>& strokes = GetParam().strokes;
  PtySession::Options options;
  options.arguments = {KALIDROX_PROGRAM};
  options.workingDirectory = directory_;
  PtySession session(options);
  for (std::size_t step = 0; step <= strokes.size(); ++step) {
    if (step > 0) session.Send(strokes[step - 1].bytes);
    const ModelState model = RunModel(strokes, step);
    SCOPED_TRACE("after " + std::to_string(step) + " keys");
    if (model.exitCode) {
      const auto status = session.WaitForExit();
      ASSERT_TRUE(status);
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == *model.exitCode) << *status;
      EXPECT_FALSE(session.Shown().AltScreen());
      EXPECT_TRUE(session.Shown().CursorVisible());
      return;
    }
    std::string difference;
    EXPECT_TRUE(session.WaitUntil([&] { return (difference = Difference(session, model)).empty(); }))
        << difference;
    if (step > 0 && strokes[step - 1].key == keys::kEsc) {
      // A lone Esc is told from the start of a sequence by the silence
      // after it, as a typist's pause gives it.
      session.WaitUntil([] { return false; }, std::chrono::milliseconds(100));
    }
  }
  EXPECT_TRUE(session.Running());
}

const Stroke kUp{"\x1b[A", keys::kUp};
const Stroke kDown{"\x1b[B", keys::kDown};
const Stroke kLeft{"\x1b[D", keys::kLeft};
const Stroke kF1{"\x1bOP", keys::FunctionKey(1)};
const Stroke kShiftF4{"\x1b[1;2S", Key{0, 87}};
const Stroke kEsc{"\x1b", keys::kEsc};
const Stroke kPolishA{"\xc4\x85", Key{0x86, 0}};

// Every run meets the title screen first; P there goes on to the data.
INSTANTIATE_TEST_SUITE_P(
    Keys, KalidroxInTerminal,
    testing::Values(
        Scenario{"Start", {}},
        Scenario{"Introduction", {Typed('W'), Typed('a'), Typed('b'), Typed('c'), Typed('P')}},
        Scenario{"EndFromTheTitle", {Typed('K'), Typed('x'), Typed('N'), Typed('k'), Typed('t')}},
        Scenario{"CursorKeysAtTheTitle", {kShiftF4, kUp, Typed('x'), kLeft, Typed('n'), kDown}},
        Scenario{"ReturnPromptAnsweredNo", {Typed('P'), Typed('K'), Typed('x'), Typed('N')}},
        Scenario{"LowerCaseLetters", {Typed('p'), Typed('k'), Typed('n'), Typed('p')}},
        Scenario{"Print", {Typed('P'), Typed('P'), Typed('P')}},
        Scenario{"ReturnToStart",
                 {Typed('P'), Typed('K'), Typed('T'), Typed('K'), Typed('N'), Typed('P')}},
        Scenario{"KeysWithoutCharacters",
                 {kUp, kF1, kEsc, kPolishA, Typed('P'), kUp, kF1, kEsc, kPolishA, Typed('K')}},
        Scenario{"ComputationOutOfRange", {Typed('P'), Typed('L'), Typed('l'), Typed('K')}}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalidrox::testing_terminal
