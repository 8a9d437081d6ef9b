/*
 * Runs the title screen against scripted keys and compares what it draws, cell by cell, with
 * expected pictures. A test builds a TitleRun, whose constructor plays the whole session; the test
 * then reads how it stopped, the final screen and the host's record of key waits. Running out of
 * keys is the usual way to stop a screen that waits, so it counts as a normal outcome. Several
 * cases rest on one input rule: the title reads a cursor or function key as 0 followed by its scan
 * code, and that code can act as a letter.
 */
#include "shell/title_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "console/end_program.h"
#include "input/screens/basic_rules_screen.h"
#include "platform/pc_keyboard.h"
#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "support/screen_picture.h"

namespace kalidrox {
namespace {

using support::AttributePicture;
using support::CellText;
using support::Picture;
using support::TextPicture;
using testing::HasSubstr;

// Tests address this picture by position: the caption is on row 4, the logo on rows 11-15 and the
// key menu on row 22. The upper and lower boxes have their sides in columns 11 and 70, which
// leaves columns 12-69 for text. Moving any of these means changing the numbers in the tests too.
const std::string kTitleText = Picture(R"(
°  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °
 °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °
  °  °  ° ┌──────────────────────────────────────────────────────────┐ °  °  °
°  °  °  °│   Obliczenia cieplne torów prądowych komór próżniowych   │  °  °  °
 °  °  °  └▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄┘°  °  °  °
  °  °  °  █                                                        █  °  °  °
°  °  °  ° █                                                        █°  °  °  °
 °  °  °  °█                   ╔════════════════╗                   █ °  °  °  °
  °  °  °  █                   ║████████████████║                   █  °  °  °
═══════════════════════════════╝                ╚═══════════════════════════════
═════════════════════ ║  ║ ╔══╗ ║    ╔╗ ╔═╗  ╔══╗ ╔══╗ ║  ║═════════════════════
═════════════════════ ║ ╔╝ ║  ║ ║    ║║ ║ ╚╗ ║  ║ ║  ║ ╚╗╔╝═════════════════════
═════════════════════ ╠═╣  ╠══╣ ║    ║║ ║  ║ ╠═╦╝ ║  ║  ╠╣ ═════════════════════
═════════════════════ ║ ╚╗ ║  ║ ║    ║║ ║ ╔╝ ║ ╚╗ ║  ║ ╔╝╚╗═════════════════════
═════════════════════ ║  ║ ║  ║ ╚═══ ╚╝ ╚═╝  ║  ║ ╚══╝ ║  ║═════════════════════
═══════════════════════════════╗                ╔═══════════════════════════════
 °  °  °  °█                   ║ wersja 1 -X/90 ║                   █ °  °  °  °
  °  °  °  █                   ╚════════════════╝                   █  °  °  °
°  °  °  ° █                                                        █°  °  °  °
 °  °  °  °█                                                        █ °  °  °  °
  °  °  ° ┌▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀┐ °  °  °
°  °  °  °│ Cd.- klawisz: W (Wprowadzenie), P (Program), K (Koniec). │  °  °  °
 °  °  °  └──────────────────────────────────────────────────────────┘°  °  °  °
  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °
°  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °  °
)");

// One letter per cell, laid over the text picture. On row 22 the K marks fall on the three keys to
// press, W, P and K (the W is in column 27), and the single b marks fall on the first letters of
// the words in brackets.
const std::string kTitleAttributes = Picture(R"(
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbb
bbbbbbbbbbnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbb
bbbbbbbbbbnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbb
bbbbbbbbbbbnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbb
bbbbbbbbbbbnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbb
bbbbbbbbbbbnnnnnnnnnnnnnnnnnnnniiiiiiiiiiiiiiiiiinnnnnnnnnnnnnnnnnnnnbbbbbbbbbbb
bbbbbbbbbbbnnnnnnnnnnnnnnnnnnnninnnnnnnnnnnnnnnninnnnnnnnnnnnnnnnnnnnbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
bbbbbbbbbbbnnnnnnnnnnnnnnnnnnnniiiiiiiiiiiiiiiiiinnnnnnnnnnnnnnnnnnnnbbbbbbbbbbb
bbbbbbbbbbbnnnnnnnnnnnnnnnnnnnniiiiiiiiiiiiiiiiiinnnnnnnnnnnnnnnnnnnnbbbbbbbbbbb
bbbbbbbbbbbnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbb
bbbbbbbbbbbnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbb
bbbbbbbbbbnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbb
bbbbbbbbbbnnnnnnnnnnnnnnnnKnnbnnnnnnnnnnnnnnKnnbnnnnnnnnnKnnbnnnnnnnnnbbbbbbbbbb
bbbbbbbbbbnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
)");

// Scan code 87 is also the ASCII code of "W", so the title, reading 0 and then 87, takes this key
// as the choice of the introduction.
constexpr Key kShiftF4{0, 87};

// Names the three ways a session can stop: ShowTitleScreen returned, the script ran out at a key
// wait, or ProgramEnd was thrown.
enum class Outcome { Returned, WaitsForAKey, Ended };

// The title screen run with the given keys, as a later pass of the main
// cycle finds the console (AttrNormal in force).
struct TitleRun {
  // All keys must be queued before ShowTitleScreen starts, because the call keeps control until it
  // returns or throws. Both expected exceptions are turned into an outcome here, so the screen and
  // the host's records can still be examined afterwards; any other exception passes on to the
  // test.
  explicit TitleRun(std::initializer_list<Key> keys) {
    console.Set(AttrNormal);
    host.PushKeys(keys);
    try {
      ShowTitleScreen(console);
      outcome = Outcome::Returned;
    } catch (const ScriptExhausted&) {
      outcome = Outcome::WaitsForAKey;
    } catch (const ProgramEnd& end) {
      outcome = Outcome::Ended;
      exitCode = end.exitCode;
    }
  }
  std::string Text() const { return TextPicture(console.Screen()); }
  std::string Attributes() const { return AttributePicture(console.Screen()); }
  // Each drawing of the title ends by hiding the cursor.
  std::size_t Drawings() const { return host.CursorShapes().size(); }

  // The host has to stay declared before the console, since members are built in that order and
  // the console is built on the host.
  ScriptedHost host;
  Console console{host};
  Outcome outcome = Outcome::WaitsForAKey;
  // No ProgramEnd has been seen while this is -1, so a check for exit code 0 cannot pass by
  // default.
  int exitCode = -1;
};

// What the help screen of the basic rules shows while it waits.
ScreenBuffer BasicRulesScreen() {
  // The screen is taken from the last recorded key wait, not after the return, when it may already
  // have changed. The one key lets ShowBasicRules finish. AttrNormal is set first as in TitleRun,
  // so that the two screens can be compared whole, attributes included.
  ScriptedHost host;
  Console console(host);
  console.Set(AttrNormal);
  host.PushKey(KeyOfAscii('x'));
  ShowBasicRules(console);
  return host.SeenAtKeyWaits().back().screen;
}

TEST(TitleScreen, DrawsTheTitleCellForCellAndWaitsWithTheCursorHidden) {
  TitleRun run({});
  ASSERT_EQ(run.outcome, Outcome::WaitsForAKey);
  EXPECT_EQ(run.Text(), kTitleText);
  EXPECT_EQ(run.Attributes(), kTitleAttributes);
  EXPECT_EQ(run.host.CurrentCursorShape(), CursorShape::Hidden);
  EXPECT_TRUE(run.host.Bells().empty());
}

TEST(TitleScreen, TheLogoIsDoubleLineBoxCharactersAndBlanksFillingColumns22To59) {
  TitleRun run({});
  const std::set<std::string> allowed = {" ", "═", "║", "╔", "╗", "╚",
                                         "╝", "╠", "╣", "╦", "╩", "╬"};
  const ScreenBuffer& screen = run.console.Screen();
  std::string band;
  // The character takes several bytes in UTF-8, so the band is built by appending strings. With 21
  // cells on each side and 38 for the logo, the row comes to 80.
  for (int i = 0; i < 21; ++i) band += "═";
  for (int row = 11; row <= 15; ++row) {
    EXPECT_EQ(CellText(screen, 1, 21, row), band) << row;
    EXPECT_EQ(CellText(screen, 60, 80, row), band) << row;
    EXPECT_EQ(CellText(screen, 22, 22, row), " ") << "the leading blank, row " << row;
    for (int column = 22; column <= 59; ++column) {
      std::string glyph = CellText(screen, column, column, row);
      EXPECT_TRUE(allowed.contains(glyph)) << glyph << " at " << column << "," << row;
      EXPECT_EQ(screen.At(column, row).attribute, AttrInverse);
    }
  }
}

TEST(TitleScreen, TheCaptionIsCentredBetweenTheBoxSides) {
  TitleRun run({});
  const std::string caption = CellText(run.console.Screen(), 12, 69, 4);
  // Blanks are counted in bytes from each end. The Polish letters take two bytes each, but they
  // lie between the blanks and cancel out: the 58 cells make 63 bytes, the last letter ends at
  // index 59, and 63 - 1 - 59 gives 3, equal to the 3 blanks in front.
  const std::size_t first = caption.find_first_not_of(' ');
  const std::size_t trailing = caption.size() - 1 - caption.find_last_not_of(' ');
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(first, trailing) << caption;
}

TEST(TitleScreen, OtherKeysChangeNothingAndDoNotRedraw) {
  // Up is read as 0 and then 72 (H), F1 as 0 and 59 (;).
  TitleRun run({KeyOfAscii('x'), KeyOfAscii('1'), KeyOfAscii(' '), keys::kEnter, keys::kEsc,
                keys::kUp, keys::FunctionKey(1), KeyOfAscii('t'), KeyOfAscii('N')});
  ASSERT_EQ(run.outcome, Outcome::WaitsForAKey);
  // An empty queue shows that the title took every key and went on waiting, rather than stopping
  // early.
  EXPECT_EQ(run.host.KeysLeft(), 0u);
  // A redraw would leave the same picture, so only the count of drawings can reveal one.
  EXPECT_EQ(run.Drawings(), 1u);
  EXPECT_EQ(run.Text(), kTitleText);
  EXPECT_EQ(run.Attributes(), kTitleAttributes);
  EXPECT_TRUE(run.host.Bells().empty());
}

TEST(TitleScreen, PInEitherCaseOrDownArrowGoesOnToTheProgram) {
  // Down is read as 0 and then its scan code 80, "P".
  for (Key program : {KeyOfAscii('P'), KeyOfAscii('p'), keys::kDown}) {
    // The "q" comes first to show that an ignored key does not stop a later choice from working.
    TitleRun run({KeyOfAscii('q'), program});
    EXPECT_EQ(run.outcome, Outcome::Returned) << int(program.scan);
    EXPECT_EQ(run.Text(), kTitleText);
    EXPECT_EQ(run.console.TextAttr(), AttrNormal);
    EXPECT_EQ(run.host.CurrentCursorShape(), CursorShape::Hidden);
  }
}

TEST(TitleScreen, KInEitherCaseOrLeftArrowAsksInTheMenuBoxWithTheBell) {
  // Left is read as 0 and then its scan code 75, "K".
  for (Key end : {KeyOfAscii('K'), KeyOfAscii('k'), keys::kLeft}) {
    TitleRun run({end});
    ASSERT_EQ(run.outcome, Outcome::WaitsForAKey);
    const ScreenBuffer& screen = run.console.Screen();
    EXPECT_EQ(ScreenRowText(screen, 22),
              "°  °  °  °│            Koniec programu KALIDROX ?..(T/N)             │  °  °  °");
    EXPECT_EQ(CellText(screen, 12, 12, 22), " ");
    for (int column = 1; column <= kScreenColumns; ++column) {
      const bool prompt = column >= 12 && column <= 69;
      // Comparing two truth values checks both directions: columns 12-69 must be inverse, and the
      // box sides and background outside them must not be.
      EXPECT_EQ(screen.At(column, 22).attribute == AttrInverse, prompt) << column;
    }
    // This is a copy of the title as it stood at the first key wait. The prompt's cells are
    // patched into it, so the comparison of whole screens fails if the prompt touched any other
    // cell.
    ScreenBuffer title = run.host.SeenAtKeyWaits()[0].screen;
    for (int column = 12; column <= 69; ++column) title.At(column, 22) = screen.At(column, 22);
    EXPECT_EQ(screen, title) << "the rest of the title stays";
    EXPECT_EQ(run.host.Bells().size(), 1u);
    EXPECT_EQ(run.console.TextAttr(), AttrNormal);
  }
}

TEST(TitleScreen, YesAtTheEndPromptEndsTheProgram) {
  for (char yes : {'T', 't'}) {
    TitleRun run({KeyOfAscii('K'), KeyOfAscii(yes)});
    ASSERT_EQ(run.outcome, Outcome::Ended);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Text(), std::string(25, '\n'));
    EXPECT_EQ(run.host.CurrentCursorShape(), CursorShape::Line);
  }
}

TEST(TitleScreen, NoAtTheEndPromptDrawsTheWholeTitleAfresh) {
  for (char no : {'N', 'n'}) {
    TitleRun run({KeyOfAscii('K'), KeyOfAscii(no)});
    ASSERT_EQ(run.outcome, Outcome::WaitsForAKey);
    // One drawing at the start and one after the answer; the second also puts the key menu back
    // over the prompt on row 22.
    EXPECT_EQ(run.Drawings(), 2u);
    EXPECT_EQ(run.Text(), kTitleText);
    EXPECT_EQ(run.Attributes(), kTitleAttributes);
  }
}

TEST(TitleScreen, OnlyTAndNAnswerTheEndPrompt) {
  // Keys are read whole there: Down leaves no "P" behind.
  TitleRun run({KeyOfAscii('K'), KeyOfAscii('x'), KeyOfAscii('P'), keys::kEsc, keys::kDown,
                keys::kEnter, KeyOfAscii('N')});
  ASSERT_EQ(run.outcome, Outcome::WaitsForAKey);
  EXPECT_EQ(run.host.KeysLeft(), 0u);
  EXPECT_EQ(run.Drawings(), 2u);
  EXPECT_EQ(run.Text(), kTitleText);
}

TEST(TitleScreen, WShowsBothPagesOfTheIntroductionThenTheRulesThenTheTitle) {
  for (Key introduction : {KeyOfAscii('W'), KeyOfAscii('w'), kShiftF4}) {
    TitleRun run({introduction, KeyOfAscii('a'), KeyOfAscii('b'), KeyOfAscii('c')});
    ASSERT_EQ(run.outcome, Outcome::WaitsForAKey);
    const std::vector<ShownScreen>& waits = run.host.SeenAtKeyWaits();
    // The waits are, in order, the title, page 1, page 2, the rules and the title again. Four keys
    // answer the first four, and the fifth, for which the script has no key, is recorded as well.
    ASSERT_EQ(waits.size(), 5u);
    EXPECT_THAT(ScreenRowText(waits[1].screen, 2), HasSubstr("WPROWADZENIE")) << "page 1";
    EXPECT_THAT(ScreenRowText(waits[2].screen, 4), HasSubstr("W przypadku toru z zestykiem"))
        << "page 2";
    EXPECT_EQ(waits[3].screen, BasicRulesScreen());
    EXPECT_EQ(run.Drawings(), 2u);
    EXPECT_EQ(run.Text(), kTitleText);
    EXPECT_EQ(run.Attributes(), kTitleAttributes);
  }
}

TEST(TitleScreen, ACursorKeyAtAPromptOfTheIntroductionEndsTheNextWaitAtOnce) {
  // The key's scan code stays pending and is taken by the next read.
  {
    TitleRun run({KeyOfAscii('W'), keys::kUp});
    ASSERT_EQ(run.outcome, Outcome::WaitsForAKey);
    // Up is read in two parts: the 0 ends page 1 and the pending 72 ends page 2 without a new
    // wait. That leaves the title, page 1 and the rules.
    ASSERT_EQ(run.host.SeenAtKeyWaits().size(), 3u) << "page 2 did not wait";
    EXPECT_EQ(run.host.SeenAtKeyWaits()[2].screen, BasicRulesScreen());
  }
  {
    TitleRun run({KeyOfAscii('W'), KeyOfAscii('a'), keys::kUp});
    ASSERT_EQ(run.outcome, Outcome::WaitsForAKey);
    // One screen later the same thing happens to the rules: the 0 ends page 2, the 72 ends the
    // rules, and the fourth wait is already the title.
    ASSERT_EQ(run.host.SeenAtKeyWaits().size(), 4u);
    EXPECT_EQ(TextPicture(run.host.SeenAtKeyWaits()[3].screen), kTitleText)
        << "the rules did not wait";
  }
  {
    // Down on the rules (80, "P") chooses the program on the title.
    TitleRun run({KeyOfAscii('W'), KeyOfAscii('a'), KeyOfAscii('b'), keys::kDown});
    // The 0 ends the rules and the pending 80 is the title's first input, so the session returns
    // without waiting there again.
    EXPECT_EQ(run.outcome, Outcome::Returned);
    EXPECT_EQ(run.Text(), kTitleText);
  }
}

}  // namespace
}  // namespace kalidrox
