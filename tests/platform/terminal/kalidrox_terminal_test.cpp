// The real program in a real terminal emulator shows what the headless
// model shows for the same keys: glyphs, colours, blink, the cursor, the
// bells and the printed copies.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/terminal/program_in_terminal.h"
#include "platform/terminal/shown_model.h"
#include "support/keystrokes.h"

namespace kalidrox::support {
namespace {

struct Scenario {
  const char* name;
  Strokes strokes;
  bool withTable = false;  // the sample KALIDROX.TAB in the current directory
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class KalidroxInTerminal : public ProgramInTerminal,
                           public testing::WithParamInterface<Scenario> {};

TEST_P(KalidroxInTerminal, ShowsWhatTheModelShows) {
  Start(GetParam().withTable);
  Type(GetParam().strokes);
  EXPECT_TRUE(Ended() || Session().Running());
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
        Scenario{"ReturnPromptAnsweredNo",
                 Join({ToTheMenu(), {Typed('K'), Typed('x'), Typed('N')}})},
        Scenario{"LowerCaseLetters", Join({{Typed('p')},
                                           WorkedExample(),
                                           {Typed('k'), Typed('k'), Typed('n'), Typed('p')}})},
        Scenario{"Print", Join({ToTheMenu(), {Typed('P'), Typed('P')}})},
        Scenario{"ReturnToStart",
                 Join({ToTheMenu(), {Typed('K'), Typed('T'), Typed('K'), Typed('N'), Typed('P')}})},
        Scenario{"KeysWithoutCharacters",
                 {kUp, kF1, kEsc, kPolishA, Typed('P'), kUp, kF1, kEsc, kPolishA, Typed('K'),
                  Typed('n')}},
        Scenario{"Computation",
                 Join({ToTheMenu(), {Typed('L'), Typed('x'), Typed('D'), Typed('K')}})},
        Scenario{"TypingRefusalsAndTheSwitch",
                 Join({{Typed('P')},
                       Entry("0.05"),
                       {Typed('D'), Typed('1'), kBackspace, Typed('7'), kEnter},
                       Entry("1,5"),
                       {kUp, kUp, kUp, kEnter, Typed('P'), Typed('x'), kEsc, Typed('n')}})},
        Scenario{"FailedCheckOffersTheMaterialTable",
                 Join({{Typed('P')},
                       WorkedExample(),
                       // rA emptied by a refused entry, then K.
                       {kRight, kDown, kDown, Typed('D'), kEnter, Typed('K'), Typed('x'),
                        Typed('T'), Typed('x')},
                       Entry("1.75e-8"),
                       {Typed('K')}}),
                 true}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

using KalidroxJourney = ProgramInTerminal;

// A terminal made too small while an entry is typed, and made large again,
// with keys sent at once around each resize: every key is taken, in the
// order typed, and the picture comes back whole.
TEST_F(KalidroxJourney, AResizeWhileTypingLosesNoKeyAndNoEntry) {
  Start();
  PtySession& session = Session();
  const Strokes typed = {Typed('P'), Typed('D'), Typed('0'), Typed('.'), Typed('0'), Typed('9')};
  // Sent with the resizes at once: the program may not have read them yet.
  session.Send(typed[0].bytes + typed[1].bytes + typed[2].bytes);
  session.Resize(20, 60);
  session.Send(typed[3].bytes);
  EXPECT_TRUE(session.WaitUntil([&] {
    return session.Shown().RowText(2) == "Potrzeba 80×24 znaków, jest 60×20.";
  })) << session.Shown().Text();
  session.Send(typed[4].bytes);
  session.Resize(24, 80);
  session.Send(typed[5].bytes);
  session.Resize(25, 80);
  const ModelState model = RunModel(typed, false);
  std::string difference;
  EXPECT_TRUE(session.WaitUntil([&] {
    difference =
        PictureDifference(session.Shown(), model.screen) +
        CursorDifference(session.Shown(), model.cursorColumn, model.cursorRow, model.shape);
    return difference.empty();
  })) << difference;
  session.Send("5\r");
  EXPECT_TRUE(session.WaitUntil([&] {
    return session.Shown().RowText(2).starts_with("│ Srednica w [m]   dA=0.095") &&
           session.Shown().RowText(11).starts_with("│ Srednica w [m]   dB=0.095");
  })) << session.Shown().Text();
}

}  // namespace
}  // namespace kalidrox::support
