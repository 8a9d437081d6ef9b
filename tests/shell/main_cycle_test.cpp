// The main cycle on its real stages: from the work menu under the
// configuration drawing and under the results, every way on that the menu
// and its prompts allow, and the keys that the PC read later than they
// were pressed.

#include "shell/main_cycle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/screen_text.h"
#include "support/headless_program.h"
#include "support/keystrokes.h"
#include "support/screen_picture.h"
#include "support/screen_rows.h"

namespace kalidrox {
namespace {

using support::Entry;
using support::HeadlessRun;
using support::Join;
using support::kFormCopy;
using support::kFormMenu;
using support::kFormStatusBar;
using support::kFormTop;
using support::kResultsCopy;
using support::kResultsMenu;
using support::kResultsTop;
using support::kTitleBottom;
using support::kTitleTop;
using support::RunHeadless;
using support::Strokes;
using support::Typed;
using support::TypedAhead;
using support::WorkedExample;

// From the start: P at the title, the worked example, K: the work menu
// under the drawing of the configuration.
Strokes ToTheMenu() { return Join({{Typed('P')}, WorkedExample(), {Typed('K')}}); }

// Esc pressed while the computation runs: its first poll finds it.
Strokes ComputeWithEsc() { return Join({{Typed('L')}, TypedAhead({support::kEsc})}); }

struct Way {
  const char* name;
  Strokes keys;  // after the work menu first came up under the drawing
  std::string top;
  std::string bottom;
  std::size_t copies;
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class MainCycleWays : public testing::TestWithParam<Way> {};

TEST_P(MainCycleWays, LeadToTheScreenTheMenuChose) {
  const HeadlessRun run = RunHeadless(Join({ToTheMenu(), GetParam().keys}));
  EXPECT_EQ(run.exitCode, std::nullopt);
  EXPECT_EQ(run.Row(1), GetParam().top);
  EXPECT_EQ(run.Row(25), GetParam().bottom);
  EXPECT_EQ(run.printed.size(), GetParam().copies);
}

INSTANTIATE_TEST_SUITE_P(
    FromTheMenu, MainCycleWays,
    testing::Values(
        Way{"Nothing", {}, kFormTop, kFormMenu, 0},
        Way{"Print", {Typed('P')}, kFormTop, kFormMenu, 1},
        Way{"PrintTwice", {Typed('p'), Typed('P')}, kFormTop, kFormMenu, 2},
        Way{"Data", {Typed('D')}, kFormTop, kFormStatusBar, 0},
        Way{"DataThenEnd", {Typed('D'), Typed('K')}, kFormTop, kFormMenu, 0},
        Way{"DataThenCompute", {Typed('d'), Typed('K'), Typed('L')}, kResultsTop, kResultsMenu, 0},
        Way{"ReturnDeclined", {Typed('K'), Typed('N')}, kFormTop, kFormMenu, 0},
        Way{"ReturnDeclinedThenPrint",
            {Typed('K'), Typed('n'), Typed('P')},
            kFormTop,
            kFormMenu,
            1},
        Way{"ReturnToTheStart", {Typed('K'), Typed('T')}, kTitleTop, kTitleBottom, 0},
        Way{"Compute", {Typed('L')}, kResultsTop, kResultsMenu, 0},
        Way{"ComputeTwice", {Typed('L'), Typed('l')}, kResultsTop, kResultsMenu, 0},
        Way{"ComputeThenPrint", {Typed('L'), Typed('P')}, kResultsTop, kResultsMenu, 1},
        Way{"ComputeThenData", {Typed('L'), Typed('D')}, kFormTop, kFormStatusBar, 0},
        Way{"ComputeThenDataThenEnd", {Typed('L'), Typed('D'), Typed('K')}, kFormTop, kFormMenu, 0},
        Way{"ComputeThenReturnDeclined",
            {Typed('L'), Typed('K'), Typed('N')},
            kResultsTop,
            kResultsMenu,
            0},
        Way{"ComputeThenReturnToTheStart",
            {Typed('L'), Typed('K'), Typed('T')},
            kTitleTop,
            kTitleBottom,
            0},
        Way{"ComputeThenPrintThenData",
            {Typed('L'), Typed('P'), Typed('D'), Typed('K')},
            kFormTop,
            kFormMenu,
            1},
        Way{"EscDuringTheComputationDeclined", Join({ComputeWithEsc(), {Typed('N')}}), kResultsTop,
            kResultsMenu, 0},
        Way{"EscDeclinedThenPrint", Join({ComputeWithEsc(), {Typed('n'), Typed('P')}}), kResultsTop,
            kResultsMenu, 1},
        // The PC read a cursor or function key as 0 and then its scan code.
        Way{"LeftIsK", {support::kLeft, Typed('N')}, kFormTop, kFormMenu, 0},
        Way{"DownIsP", {support::kDown}, kFormTop, kFormMenu, 1},
        Way{"F10IsD", {support::kF10}, kFormTop, kFormStatusBar, 0},
        Way{"OtherKeysDoNothing",
            {Typed('x'), support::kEnter, support::kEsc, support::kUp, support::kRight,
             support::kF1, support::kPolishA},
            kFormTop,
            kFormMenu,
            0}),
    [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

TEST(MainCycle, PrintedCopiesShowTheScreenWithAnUnbrokenBottomLine) {
  const HeadlessRun run = RunHeadless(Join(
      {ToTheMenu(), {Typed('P'), Typed('L'), Typed('P'), Typed('K'), Typed('N'), Typed('P')}}));
  ASSERT_EQ(run.printed.size(), 3u);
  const ScreenBuffer& drawing = run.printed[0];
  EXPECT_EQ(ScreenRowText(drawing, 1), kFormTop);
  EXPECT_EQ(ScreenRowText(drawing, 25), kFormCopy);
  for (const ScreenBuffer& results : {run.printed[1], run.printed[2]}) {
    EXPECT_EQ(ScreenRowText(results, 1), kResultsTop);
    EXPECT_EQ(ScreenRowText(results, 25), kResultsCopy) << "no return prompt, no menu bar";
  }
  EXPECT_EQ(support::TextPicture(run.printed[1]), support::TextPicture(run.printed[2]));
}

// N at the return prompt, on the drawing and on the results: the screen
// is as it was, cell for cell and colour for colour. N at the computation's
// end prompt: the results are those of a computation without it.
TEST(MainCycle, ADeclinedPromptLeavesTheScreenAsItWas) {
  const struct {
    Strokes before;
    Strokes declined;
  } cases[] = {
      {{}, {Typed('K'), Typed('x'), support::kLeft, Typed('N')}},
      {{Typed('L')}, {Typed('K'), Typed('n')}},
      {{Typed('L')}, Join({ComputeWithEsc(), {Typed('N')}})},
  };
  for (const auto& c : cases) {
    const HeadlessRun before = RunHeadless(Join({ToTheMenu(), c.before}));
    const HeadlessRun after = RunHeadless(Join({ToTheMenu(), c.before, c.declined}));
    EXPECT_EQ(support::TextPicture(after.screen), support::TextPicture(before.screen));
    EXPECT_EQ(support::AttributePicture(after.screen), support::AttributePicture(before.screen));
  }
}

TEST(MainCycle, EscAndYesDuringTheComputationEndTheProgramWithoutResults) {
  const HeadlessRun run =
      RunHeadless(Join({ToTheMenu(), ComputeWithEsc(), {Typed('x'), Typed('t')}}));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(support::TextPicture(run.screen), std::string(25, '\n'));
  EXPECT_EQ(run.results.maxTemperature, 0);
}

// T at the return prompt: the title, then a new data set on an empty form;
// the contact switch keeps the user's last choice.
TEST(MainCycle, TheReturnToTheStartEmptiesTheDataAndKeepsTheContactSwitch) {
  const Strokes toNie = {support::kDown, support::kEnter};  // from eE to the switch
  const HeadlessRun run = RunHeadless(Join({{Typed('P')},
                                            WorkedExample(),
                                            toNie,
                                            {Typed('K'), Typed('L')},
                                            {Typed('K'), Typed('T'), Typed('P')}}));
  EXPECT_EQ(run.Cells(2, 1, 39), "│ Srednica w [m]   dA=                │");
  EXPECT_EQ(run.Cells(24, 42, 69), "│  Zestyk ?......[NIE]■    │");
  for (int number = 1; number <= kFieldCount; ++number) {
    EXPECT_EQ(run.data.Field(number).text, "") << number;
  }
  EXPECT_EQ(run.data.contact, ContactMode::NIE);
}

// The title after T at the return prompt is the first title, colours and
// all: the question's inverse is not left in force. The last cell, which
// the title never writes, shows it: it keeps the blank of the clear.
TEST(MainCycle, TheTitleAfterTheReturnLooksAsAtTheStart) {
  const HeadlessRun start = RunHeadless({});
  const HeadlessRun back =
      RunHeadless(Join({{Typed('P')}, WorkedExample(), {Typed('K'), Typed('K'), Typed('T')}}));
  EXPECT_EQ(back.Row(12), start.Row(12));
  EXPECT_EQ(support::AttributePicture(back.screen, 1, 1, 80, 24),
            support::AttributePicture(start.screen, 1, 1, 80, 24));
  EXPECT_EQ(support::AttributePicture(back.screen, 1, 25, 79, 25),
            support::AttributePicture(start.screen, 1, 25, 79, 25));
  EXPECT_EQ(back.screen.At(80, 25), (Cell{' ', AttrNormal}));
}

// D at the menu under the results, a new current, K and L: the results
// of the changed data set.
TEST(MainCycle, DataChangedAfterTheResultsGiveNewResults) {
  const Strokes toNie = {support::kDown, support::kEnter};
  const Strokes toTheMenu = Join({{Typed('P')}, WorkedExample(), toNie, {Typed('K')}});
  // From place 1, Up goes round to the switch, eE, then past F (not asked
  // for without a contact) to h3 and I.
  const Strokes newCurrent =
      Join({{Typed('D'), support::kUp, support::kUp, support::kUp, support::kUp},
            Entry("2500"),
            {Typed('K'), Typed('L')}});
  const HeadlessRun first = RunHeadless(Join({toTheMenu, {Typed('L')}}));
  const HeadlessRun second = RunHeadless(Join({toTheMenu, {Typed('L')}, newCurrent}));
  EXPECT_EQ(second.data.Field(field::I).text, "2500");
  EXPECT_EQ(first.Cells(20, 60, 80), " 361.40 [K]         │");
  EXPECT_EQ(second.Cells(19, 60, 80), "Temperatura centrum:│");
  EXPECT_EQ(second.Cells(20, 60, 80), " 368.15 [K]         │");
}

// A cursor key that ends a prompt read with ReadKeyChar leaves its scan
// code waiting, and the next menu takes it for a letter: Down (80, "P")
// on the first introduction page skips the second, on the rules it starts
// the program at the title; Left (75, "K") on the editor's rules screen
// opens the return prompt as soon as the work menu comes up.
TEST(MainCycle, ACursorKeyAtAPromptIsReadLaterAsALetter) {
  const HeadlessRun intro = RunHeadless({Typed('W'), support::kDown});
  EXPECT_EQ(intro.Cells(2, 1, 57), "│      Podstawowe zasady korzystania z programu KALIDROX:");
  const HeadlessRun program = RunHeadless({Typed('W'), support::kDown, support::kDown});
  EXPECT_EQ(program.Row(1), kFormTop);
  EXPECT_EQ(program.Row(25), kFormStatusBar);
  const HeadlessRun prompt =
      RunHeadless(Join({{Typed('W'), support::kDown, support::kDown, Typed('P'), support::kLeft},
                        WorkedExample(),
                        {Typed('K')}}));
  EXPECT_EQ(prompt.Row(25),
            "╘ Powrót na start ?..(T/N) ═══════════╛  ╘╡ Dane Licz Pisz Koniec ╞═╧══════════╛");
  EXPECT_EQ(prompt.bells, 1u);
}

}  // namespace
}  // namespace kalidrox
