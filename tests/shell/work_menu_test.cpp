#include "shell/work_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/screens/picture_13.h"
#include "console/end_program.h"
#include "format/real_to_text.h"
#include "platform/pc_keyboard.h"
#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "shell/main_cycle.h"
#include "support/data_values.h"
#include "support/screen_picture.h"
#include "support/worked_example.h"

namespace kalidrox {
namespace {

using support::AttributePicture;
using support::Picture;
using support::TextPicture;

// The screen the menu sits on: a marker and a double bottom frame line,
// with the bar on it in columns 43-68.
const std::string kMenuText = Picture(R"(
marker























══════════════════════════════════════════╡ Dane Licz Pisz Koniec ╞═════════════
)");
const std::string kMenuAttributes = Picture(R"(
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnKnnnnKnnnnKnnnnK
)");

class WorkMenuTest : public ::testing::Test {
 protected:
  WorkMenuTest() {
    console.SetWindow(1, 1, kScreenColumns, kScreenRows);
    console.Set(AttrNormal);
    console.ClearWindow();
    console.Write("marker"_pc);
    console.MoveTo(1, 25);
    console.WriteRepeated(U'═'_pc, 79);
    console.WriteCellInPlace(U'═'_pc, AttrNormal);
  }

  // Runs the menu until it waits for a key the script does not have.
  void RunUntilIdle() { EXPECT_THROW(WorkMenu(state), ScriptExhausted); }
  // Runs the menu until it returns (the return to the start was confirmed).
  void RunUntilReturn() { EXPECT_NO_THROW(WorkMenu(state)); }

  ScriptedHost host;
  Console console{host};
  ProgramState state{console};
};

TEST_F(WorkMenuTest, TheBarSitsOnTheBottomLineWithBlinkingKeyLetters) {
  RunUntilIdle();
  EXPECT_EQ(TextPicture(console.Screen()), kMenuText);
  EXPECT_EQ(AttributePicture(console.Screen()), kMenuAttributes);
  EXPECT_EQ(host.CurrentCursorShape(), CursorShape::Hidden);
}

TEST_F(WorkMenuTest, OtherKeysAreIgnored) {
  host.PushKeys({KeyOfAscii('x'), KeyOfAscii('1'), keys::kEnter, keys::kEsc, keys::kUp});
  RunUntilIdle();
  EXPECT_EQ(TextPicture(console.Screen()), kMenuText);
  EXPECT_TRUE(host.Printed().empty());
}

TEST_F(WorkMenuTest, PrintingShowsAnUnbrokenLineOnTheCopyAndRedrawsTheBar) {
  for (Key print : {KeyOfAscii('P'), KeyOfAscii('p'), keys::kDown}) {
    host.PushKey(print);
  }
  RunUntilIdle();
  ASSERT_EQ(host.Printed().size(), 3u);
  for (const ScreenBuffer& copy : host.Printed()) {
    EXPECT_EQ(TextPicture(copy), Picture(R"(
marker























════════════════════════════════════════════════════════════════════════════════
)"));
  }
  EXPECT_EQ(TextPicture(console.Screen()), kMenuText);
  EXPECT_EQ(AttributePicture(console.Screen()), kMenuAttributes);
}

// A copy the printer did not take: the message in inverse with the bell
// for 1500 ms, then the line and the bar as they were; the menu goes on.
TEST_F(WorkMenuTest, AFailedPrintIsSaidAndTheMenuGoesOn) {
  host.FailPrinting();
  host.PushKeys({KeyOfAscii('P'), KeyOfAscii('x')});
  RunUntilIdle();
  ASSERT_EQ(host.Delays(), std::vector<int>{1500});
  const ScreenBuffer& seen = host.SeenAtDelays()[0].screen;
  std::string line = "═ Błąd zapisu KALIDROX.PRN ";
  for (int column = 28; column <= 80; ++column) line += "═";
  EXPECT_EQ(TextPicture(seen, 1, 25, 80, 25), line + "\n");
  EXPECT_EQ(AttributePicture(seen, 2, 25, 27, 25), std::string(26, 'i') + "\n");
  EXPECT_EQ(host.Bells(), std::vector<long long>{0});
  EXPECT_EQ(TextPicture(console.Screen()), kMenuText);
  EXPECT_EQ(AttributePicture(console.Screen()), kMenuAttributes);
  EXPECT_EQ(host.KeysLeft(), 0u) << "the menu took the next key";
}

TEST_F(WorkMenuTest, ReturnPromptAnsweredNoRestoresTheLine) {
  for (Key key : {KeyOfAscii('k'), KeyOfAscii('x'), keys::kEsc, keys::kLeft, KeyOfAscii('n')}) {
    host.PushKey(key);
  }
  RunUntilIdle();
  EXPECT_EQ(TextPicture(console.Screen()), kMenuText);
  EXPECT_EQ(AttributePicture(console.Screen()), kMenuAttributes);
  EXPECT_EQ(host.Bells().size(), 1u);
}

TEST_F(WorkMenuTest, ReturnPromptWaitsInInverseUntilAnswered) {
  host.PushKey(KeyOfAscii('K'));
  RunUntilIdle();
  EXPECT_EQ(TextPicture(console.Screen(), 1, 25, 80, 25), Picture(R"(
═ Powrót na start ?..(T/N) ═══════════════╡ Dane Licz Pisz Koniec ╞═════════════
)"));
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 25, 80, 25), Picture(R"(
niiiiiiiiiiiiiiiiiiiiiiiiiinnnnnnnnnnnnnnnnnKnnnnKnnnnKnnnnK
)"));
}

TEST_F(WorkMenuTest, ReturnPromptAcceptsBothCasesOfYes) {
  for (char yes : {'T', 't'}) {
    host.PushKeys({KeyOfAscii('K'), KeyOfAscii(yes)});
    RunUntilReturn();
    EXPECT_EQ(host.KeysLeft(), 0u);
  }
}

TEST_F(WorkMenuTest, ACursorKeyActsAsTheLetterOfItsScanCode) {
  // Left is scan code 75 ("K"): the return prompt, answered at once.
  host.PushKeys({keys::kLeft, KeyOfAscii('t')});
  RunUntilReturn();
}

// The worked example's copper path with a contact, as typed on the form.
void EnterCopperPath(DataSet& data) {
  support::SetWorkedExampleTexts(data);
  ConvertEntries(data);
}

TEST_F(WorkMenuTest, TheConfigurationStaysUnderTheMenuAndIsOnThePrintedCopy) {
  EnterCopperPath(state.data);
  // D: the form, where K ends the entry at once; then P prints.
  host.PushKeys({KeyOfAscii('D'), KeyOfAscii('K'), KeyOfAscii('P')});
  RunUntilIdle();

  // The copper path is picture 13, drawn with the contact.
  const std::string picture = Picture(support::kPicture13WithContact);
  ASSERT_EQ(host.Printed().size(), 1u);
  EXPECT_EQ(TextPicture(host.Printed()[0], 46, 2, 76, 14), picture);
  EXPECT_EQ(TextPicture(console.Screen(), 46, 2, 76, 14), picture);
  EXPECT_EQ(TextPicture(console.Screen(), 1, 25, 80, 25), Picture(R"(
╘═════════════════════════════════════╛  ╘╡ Dane Licz Pisz Koniec ╞═╧══════════╛
)"));
}

TEST(WorkMenuData, GoesBackToTheFormWithTheTextsKeptAndTheCursorAtPlaceOne) {
  for (Key data : {KeyOfAscii('D'), KeyOfAscii('d'), keys::FunctionKey(10)}) {
    ScriptedHost host;
    Console console{host};
    console.Set(AttrNormal);
    ProgramState state{console};
    EnterCopperPath(state.data);
    // D, then the cursor one place down, then K ends the entry at once.
    host.PushKeys({data, keys::kDown, KeyOfAscii('K')});
    EXPECT_THROW(WorkMenu(state), ScriptExhausted);
    // The menu's wait for D, the editor's for the cursor key and for K,
    // then the wait the script has no key for.
    const std::vector<ShownScreen>& seen = host.SeenAtKeyWaits();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].column, 23);
    EXPECT_EQ(seen[1].row, 2);
    const std::string row2 = ScreenRowText(seen[1].screen, 2);
    EXPECT_NE(row2.find("dA=0.05"), std::string::npos) << row2;
    EXPECT_EQ(seen[2].row, 3) << "the editor took the keys";
    EXPECT_EQ(state.data.Field(field::h1).text, "0.04");
    EXPECT_EQ(TextPicture(console.Screen(), 1, 25, 80, 25), Picture(R"(
╘═════════════════════════════════════╛  ╘╡ Dane Licz Pisz Koniec ╞═╧══════════╛
)"));
  }
}

TEST_F(WorkMenuTest, ComputeFillsTheResultsAndComesBackToTheMenu) {
  EnterCopperPath(state.data);
  host.PushKey(KeyOfAscii('l'));
  RunUntilIdle();
  EXPECT_EQ(RealToText(state.results.centreTemperature, 7, 2), " 363.82");
  EXPECT_EQ(RealToText(state.results.contactTemperature, 7, 2), " 363.89");
  // The menu on the bottom line of the results screen.
  EXPECT_EQ(TextPicture(console.Screen(), 1, 25, 80, 25), Picture(R"(
╘═════════════════════════════════════════╡ Dane Licz Pisz Koniec ╞═╧══════════╛
)"));
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 25, 80, 25), Picture(R"(
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnKnnnnKnnnnKnnnnK
)"));
}

TEST_F(WorkMenuTest, AComputationOutOfRangeShowsNoResultsAndKeepsTheData) {
  EnterCopperPath(state.data);
  state.data.Field(field::dA).value = 0;  // a path without cross-section
  state.results.centreTemperature = 123;
  host.PushKey(KeyOfAscii('L'));
  RunUntilIdle();
  EXPECT_EQ(state.results.centreTemperature, 123);
  EXPECT_EQ(state.data.Field(field::dA).text, "0.05");
  EXPECT_EQ(host.Delays(), std::vector<int>{1200});
  // The message is gone again: the menu on the computation screen.
  EXPECT_EQ(TextPicture(console.Screen(), 1, 24, 80, 25), Picture(R"(
│ Zaczekaj ...                                                      │          │
╘═════════════════════════════════════════╡ Dane Licz Pisz Koniec ╞═╧══════════╛
)"));
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 25, 80, 25), Picture(R"(
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnKnnnnKnnnnKnnnnK
)"));
}

TEST_F(WorkMenuTest, EscThenYesDuringTheComputationEndsTheProgram) {
  EnterCopperPath(state.data);
  host.PushKeys({KeyOfAscii('L'), keys::kEsc});
  host.PushKeyAfterPolls(KeyOfAscii('t'), 1);
  try {
    WorkMenu(state);
    FAIL() << "the menu returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  EXPECT_EQ(TextPicture(console.Screen()), std::string(25, '\n')) << "a blank screen";
}

}  // namespace
}  // namespace kalidrox
