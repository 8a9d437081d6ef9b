// The real program in a real terminal emulator shows what the headless
// model shows for the same keys: glyphs, colours, blink, the cursor, the
// bells and the printed copies.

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
#include "shell/format/run_date_stamp.h"
#include "shell/main_cycle.h"
#include "support/keystrokes.h"
#include "support/screen_picture.h"
#include "support/temporary_directory.h"

namespace kalidrox::testing_terminal {
namespace {

using support::Entry;
using support::Join;
using support::Stroke;
using support::Strokes;
using support::Typed;
using support::WorkedExample;
using support::kBackspace;
using support::kDown;
using support::kEnter;
using support::kEsc;
using support::kF1;
using support::kLeft;
using support::kPolishA;
using support::kRight;
using support::kShiftF4;
using support::kUp;

std::string SampleTable() {
  std::ifstream file(KALIDROX_SAMPLE_TABLE, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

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

CalendarDate SystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

ModelState RunModel(const std::vector<Stroke>& strokes, std::size_t count, bool withTable) {
  ScriptedHost host(SystemDate());
  support::TypeInto(host, Strokes(strokes.begin(), strokes.begin() + count));
  if (withTable) host.PutFile("KALIDROX.TAB", SampleTable());
  ModelState state;
  try {
    state.exitCode = RunKalidrox(host);
  } catch (const ScriptExhausted&) {
  }
  state.screen = host.LastShown().screen;
  state.cursorColumn = host.LastShown().column;
  state.cursorRow = host.LastShown().row;
  state.shape = host.CurrentCursorShape();
  state.bells = host.Bells().size();
  for (const ScreenBuffer& copy : host.Printed()) state.printed += ScreenText(copy) + '\f';
  return state;
}

struct Scenario {
  const char* name;
  std::vector<Stroke> strokes;
  bool withTable = false;  // the sample KALIDROX.TAB in the current directory
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class TerminalDirectory : public testing::Test {
 protected:
  void PutSampleTable() const {
    std::filesystem::copy_file(KALIDROX_SAMPLE_TABLE, directory_.PathOf("KALIDROX.TAB"));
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
    if (directory_.Read("KALIDROX.PRN") != model.printed) return "printed copies differ";
    return "";
  }

  support::TemporaryDirectory directory_;
};

class KalidroxInTerminal : public TerminalDirectory,
                           public testing::WithParamInterface<Scenario> {};

TEST_P(KalidroxInTerminal, ShowsWhatTheModelShows) {
  const std::vector<Stroke>& strokes = GetParam().strokes;
  const bool withTable = GetParam().withTable;
  if (withTable) PutSampleTable();
  PtySession::Options options;
  options.arguments = {KALIDROX_PROGRAM};
  options.workingDirectory = directory_.Path();
  PtySession session(options);
  for (std::size_t step = 0; step <= strokes.size(); ++step) {
    if (step > 0) session.Send(strokes[step - 1].bytes);
    const ModelState model = RunModel(strokes, step, withTable);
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

// The title screen first: P there goes on to the data.
Strokes ToTheMenu() { return Join({{Typed('P')}, WorkedExample(), {Typed('K')}}); }

INSTANTIATE_TEST_SUITE_P(
    Keys, KalidroxInTerminal,
    testing::Values(
        Scenario{"Start", {}},
        Scenario{"Introduction", {Typed('W'), Typed('a'), Typed('b'), Typed('c'), Typed('P')}},
        Scenario{"EndFromTheTitle", {Typed('K'), Typed('x'), Typed('N'), Typed('k'), Typed('t')}},
        Scenario{"CursorKeysAtTheTitle", {kShiftF4, kUp, Typed('x'), kLeft, Typed('n'), kDown}},
        Scenario{"ReturnPromptAnsweredNo", Join({ToTheMenu(), {Typed('K'), Typed('x'), Typed('N')}})},
        Scenario{"LowerCaseLetters",
                 Join({{Typed('p')}, WorkedExample(), {Typed('k'), Typed('k'), Typed('n'), Typed('p')}})},
        Scenario{"Print", Join({ToTheMenu(), {Typed('P'), Typed('P')}})},
        Scenario{"ReturnToStart",
                 Join({ToTheMenu(), {Typed('K'), Typed('T'), Typed('K'), Typed('N'), Typed('P')}})},
        Scenario{"KeysWithoutCharacters",
                 {kUp, kF1, kEsc, kPolishA, Typed('P'), kUp, kF1, kEsc, kPolishA, Typed('K'),
                  Typed('n')}},
        Scenario{"Computation", Join({ToTheMenu(), {Typed('L'), Typed('x'), Typed('D'), Typed('K')}})},
        Scenario{"TypingRefusalsAndTheSwitch",
                 Join({{Typed('P')}, Entry("0.05"),
                       {Typed('D'), Typed('1'), kBackspace, Typed('7'), kEnter}, Entry("1,5"),
                       {kUp, kUp, kUp, kEnter, Typed('P'), Typed('x'), kEsc, Typed('n')}})},
        Scenario{"FailedCheckOffersTheMaterialTable",
                 Join({{Typed('P')}, WorkedExample(),
                       // rA emptied by a refused entry, then K.
                       {kRight, kDown, kDown, Typed('D'), kEnter, Typed('K'), Typed('x'),
                        Typed('T'), Typed('x')},
                       Entry("1.75e-8"), {Typed('K')}}),
                 true}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// The whole form as the worked example leaves it, the run date left out.
const char* const kWorkedExampleForm = R"(
╒═════════════ ELEMENT A ═════════════╕                  D A N E
│ Srednica w [m]   dA=0.05            │      ╓────────────┤ │ ├────────────╖
│ Wymiar  A  [m]   h1=0.04            │      ║┌───────────│ │ │───────────┐║
│ Rezystywn.[Ωm]   rA=1.75e-8         │      ║│           │ ∙C│           │║
│ Przew.cp.[W/mK]  pA=390             │      ║│        ┌──┴─┼─┴──┐        │║
│ Twrd.Brin.[N/m²] H =1e9             │      ║│     │  │    ∙B   │       E│║
│ Wsp.emisyjn.     eA=0.1             │      ║│     h1 ├────┼────┤       K│║
│ Wsp.temp.[1/K]   αA=0.0039          │    ┼─╫┤  ┼──┼──╞═════════╡>A     R├╫■<Te
│ Wsp.naskórkow.   kA=1.1             │    │ ║│  │  ┼──├────┼────┤       A│║
╞═════════════ ELEMENT B ═════════════╡    │ ║│  h2    │    ∙B   │       N│║
│ Srednica w [m]   dB=0.03            │    │ ║│  ┼─────└──┬─┼─┬──┘        │║
│ Wymiar A+B  [m]  h2=0.15            │    h3║│           │ ∙C│           │║
│ Rezystywn.[Ωm]   rB=1.75e-8         │    │ ║└───────────│ │ │───────────┘║
│ Przew.cp.[W/mK]  pB=390             │    │ ╙────────────┤ │ ├────────────╜
│ Wsp.emisyjn.     eB=0.1             │    ┼──────────────┼─■<Tc - pomiar temp.
│ Wsp.temp.[1/K]   αB=0.0039          │  ╒════════ WARUNKI PRACY TORU ═════════╕
│ Wsp.naskórkow.   kB=1.05            │  │ Temp.toru  [K]   Tc=350             │
╞═════════════ ELEMENT C ═════════════╡  │ Temp.ekranu [K]  Te=320             │
│ Srednica w [m]   dC=0.04            │  │ Prad toru [A]    I =2000            │
│ Rezystywn.[Ωm]   rC=1.75e-8         │  │ Wymiar  A+B+C[m] h3=0.3             │
│ Przew.cp.[W/mK]  pC=390             │  │ Docisk styk.[N]  F =2000            │
│ Wsp.emisyjn.     eC=0.1             │  │ Wsp.emis.ekranu  eE=0.1             │
│ Wsp.temp.[1/K]   αC=0.0039          │  ╞══════════════════════════╤══════════╡
│ Wsp.naskórkow.   kC=1.0             │  │  Zestyk ?......[TAK]■    │ XXXXXX   │
╘═════════════════════════════════════╛  ╘╡ Dana    Pomoc  Koniec ╞═╧══════════╛
)";

class KalidroxJourney : public TerminalDirectory {
 protected:
  // Starts the program and waits for its title screen: keys sent before
  // it takes the terminal would meet the terminal's line editing.
  PtySession& Start() {
    PtySession::Options options;
    options.arguments = {KALIDROX_PROGRAM};
    options.workingDirectory = directory_.Path();
    session_.emplace(options);
    const ModelState title = RunModel({}, 0, false);
    EXPECT_TRUE(session_->WaitUntil(
        [&] { return PictureDifference(session_->Shown(), title.screen).empty(); }));
    return *session_;
  }
  void Send(const Strokes& strokes) {
    for (const Stroke& stroke : strokes) session_->Send(stroke.bytes);
  }
  // The shown text with the run date written as XXXXXX.
  std::string ShownWithoutDate() const {
    std::string text = session_->Shown().Text();
    const std::string stamp = RunDateStamp(SystemDate());
    if (const auto at = text.find("│ " + stamp); at != std::string::npos) {
      text.replace(at + std::string("│ ").size(), stamp.size(), "XXXXXX");
    }
    return text;
  }

  std::optional<PtySession> session_;
};

TEST_F(KalidroxJourney, TheWorkedExampleTypedFromTheStartReachesTheWorkMenu) {
  PtySession& session = Start();
  Send(Join({{Typed('P')}, WorkedExample()}));
  const std::string form = support::Picture(kWorkedExampleForm);
  EXPECT_TRUE(session.WaitUntil([&] { return ShownWithoutDate() == form; }))
      << ShownWithoutDate();
  EXPECT_EQ(CursorDifference(session.Shown(), 64, 22, CursorShape::Block), "") << "on eE";
  const ModelState model = RunModel(Join({{Typed('P')}, WorkedExample()}),
                                    1 + WorkedExample().size(), false);
  EXPECT_EQ(PictureDifference(session.Shown(), model.screen), "") << "the colours";
  Send({Typed('K')});
  EXPECT_TRUE(session.WaitUntil([&] {
    return session.Shown().RowText(25).find("╡ Dane Licz Pisz Koniec ╞") != std::string::npos;
  })) << session.Shown().Text();
  EXPECT_EQ(session.Shown().Bells(), 0);
}

// A terminal made too small while an entry is typed, and made large again:
// the keys typed before it shrank are kept, those typed while the notice
// stood are not taken, and the picture comes back whole.
TEST_F(KalidroxJourney, AResizeWhileTypingLosesNoKeyAndNoEntry) {
  PtySession& session = Start();
  const Strokes before = {Typed('P'), Typed('D'), Typed('0'), Typed('.'), Typed('0')};
  // Sent with the resize at once: the program may not have read them yet.
  Send(before);
  session.Resize(20, 60);
  EXPECT_TRUE(session.WaitUntil([&] {
    return session.Shown().RowText(1) == "Za małe okno terminala: potrzeba 80×25 znaków.";
  })) << session.Shown().Text();
  session.Send("9");
  session.WaitUntil([] { return false; }, std::chrono::milliseconds(100));
  session.Resize(25, 80);
  const ModelState typed = RunModel(before, before.size(), false);
  std::string difference;
  EXPECT_TRUE(session.WaitUntil([&] {
    difference = PictureDifference(session.Shown(), typed.screen) +
                 CursorDifference(session.Shown(), typed.cursorColumn, typed.cursorRow, typed.shape);
    return difference.empty();
  })) << difference;
  Send({Typed('5'), kEnter});
  EXPECT_TRUE(session.WaitUntil([&] {
    return session.Shown().RowText(2).starts_with("│ Srednica w [m]   dA=0.05") &&
           session.Shown().RowText(11).starts_with("│ Srednica w [m]   dB=0.05");
  })) << session.Shown().Text();
}

}  // namespace
}  // namespace kalidrox::testing_terminal
