/*
 * Runs the computation on a scripted keyboard and screen and compares what the user would have
 * seen with drawn pictures. A test that needs keys queues them first, some to arrive after a given
 * number of polls, then calls Run and reads the host's record of shown screens, key waits, bells
 * and delays. The key code remembered between polls lives in the fixture, so a test can preset it
 * or inspect what a run leaves in it. The worked example is used with and without its contact,
 * which gives different temperatures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/end_program.h"
#include "platform/pc_keyboard.h"
#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "support/screen_picture.h"
#include "thermal/screens/run_computation.h"
#include "thermal/thermal_solver.h"
#include "thermal/thermal_test_data.h"

namespace kalidrox {
namespace {

using support::AttributePicture;
using support::CellText;
using support::MakeData;
using support::PathValues;
using support::Picture;
using support::TextPicture;
using support::WorkedExample;
using testing::ElementsAre;

// The value box as the user saw it at each show, and the bottom line.
std::string ValueBox(const ShownScreen& shown) { return CellText(shown.screen, 33, 48, 13); }
std::string BottomLine(const ShownScreen& shown) { return CellText(shown.screen, 1, 80, 25); }

// The screen when the computation has ended: the last profile value, the
// outlet temperature, in the box.
const std::string kFinishedText = Picture(R"(
╒════════════════════════════ O B L I C Z E N I A ═════════════════════════════╕
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                               ┌──────────────┐                               │
│                               │ T =   350.0  │                               │
│                               └──────────────┘                               │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                   ╒══════════╡
│ Zaczekaj ...                                                      │ 261222   │
╘═══════════════════════════════════════════════════════════════════╧══════════╛
)");
// The i cells are the title and the date field. A row is written up to its last i, or as a single
// n when it has none, so the normal cells to the right are not spelled out.
const std::string kFinishedAttributes = Picture(R"(
nnnnnnnnnnnnnnnnnnnnnnnnnnnnniiiiiiiiiiiiiiiiiiiii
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
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnniiiiiiiiii
n
)");

// The console is built on the host and so must be declared after it, since members are constructed
// in the order of their declaration.
class ComputationScreenTest : public testing::Test {
 protected:
  ComputationScreenTest() { console.Set(AttrNormal); }

  // True when the computation ran to its end, false when it failed; leaving the program comes out
  // as a ProgramEnd exception. The date text is the one drawn in the pictures.
  bool Run(const DataSet& data) {
    return RunComputation(console, data, results, "261222", rememberedKey);
  }
  std::vector<std::string> DistinctValueBoxes() const {
    std::vector<std::string> boxes;
    for (const ShownScreen& shown : host.Shown()) {
      const std::string box = ValueBox(shown);
      // Blank boxes are skipped and a value repeated by the next screen counts once; one that
      // comes back after a different value is listed again.
      if (box != "│              │" && (boxes.empty() || boxes.back() != box)) boxes.push_back(box);
    }
    return boxes;
  }

  ScriptedHost host;
  Console console{host};
  ResultSet results;
  std::uint8_t rememberedKey = 0;
};

TEST_F(ComputationScreenTest, DrawsTheFrameTitleDateBoxAndValueBox) {
  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::NIE)));
  EXPECT_EQ(TextPicture(console.Screen()), kFinishedText);
  EXPECT_EQ(AttributePicture(console.Screen()), kFinishedAttributes);
  EXPECT_EQ(console.TextAttr(), AttrNormal);
}

TEST_F(ComputationScreenTest, ShowsEachPassThenEachProfileValueAndBeepsThreeTimes) {
  // The same data solved without a screen gives the reference; the exact comparison below shows
  // that the display leaves the numbers alone.
  ResultSet headless;
  SilentObserver silent;
  SolveThermalModel(MakeData(WorkedExample(), ContactMode::TAK), headless, silent);

  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::TAK)));
  // The screen is seen at each pass's keyboard poll, then at the beeps.
  const std::string last = "│ T =   350.0  │";
  std::vector<std::string> boxes;
  for (const ShownScreen& shown : host.Shown()) boxes.push_back(ValueBox(shown));
  // The first value is the starting guess, twice the outlet's 350.0. Two boxes read 363.8 because
  // one decimal hides the change between them. The profile values before the last are overwritten
  // before the host sees the screen again.
  EXPECT_THAT(boxes, ElementsAre("│ Tz=   700.0  │", "│ Tz=   371.2  │", "│ Tz=   364.0  │",
                                 "│ Tz=   363.8  │", "│ Tz=   363.8  │",  //
                                 last, last, last, last, last));
  EXPECT_EQ(results.temperatureProfile.values, headless.temperatureProfile.values);
  EXPECT_EQ(results.contactTemperature, headless.contactTemperature);

  ASSERT_EQ(host.Bells().size(), 3u);
  EXPECT_EQ(host.Bells()[1] - host.Bells()[0], 150);
  EXPECT_EQ(host.Bells()[2] - host.Bells()[1], 150);
}

TEST_F(ComputationScreenTest, EscThenNoResumesTheSamePassAndRestoresTheLine) {
  host.PushKeyAfterPolls(keys::kEsc, 2);
  // Neither x nor Enter answers the question, so the prompt keeps waiting until n.
  host.PushKeyAfterPolls(KeyOfAscii('x'), 1);  // pressed once the prompt shows
  host.PushKeys({keys::kEnter, KeyOfAscii('n')});
  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::NIE)));

  // The poll of pass 3 reads Esc, then the prompt waits once for each key
  // of the answer, the box still showing the pass's value.
  const std::vector<ShownScreen>& waits = host.SeenAtKeyWaits();
  ASSERT_EQ(waits.size(), 4u);
  // Starts at 1 because the first wait belongs to the Esc itself.
  for (std::size_t answer = 1; answer < waits.size(); ++answer) {
    const ScreenBuffer& waiting = waits[answer].screen;
    EXPECT_EQ(TextPicture(waiting, 33, 12, 48, 14), Picture(R"(
┌──────────────┐
│ Tz=   361.5  │
└──────────────┘
)"));
    EXPECT_EQ(TextPicture(waiting, 1, 25, 80, 25), Picture(R"(
╘ Koniec programu KALIDROX ?..(T/N) ════════════════════════════════╧══════════╛
)"));
    EXPECT_EQ(AttributePicture(waiting, 1, 25, 80, 25), Picture(R"(
niiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
)"));
  }
  // Answered, the frame line is whole again and the computation went on.
  EXPECT_EQ(TextPicture(console.Screen()), kFinishedText);
  EXPECT_EQ(AttributePicture(console.Screen()), kFinishedAttributes);
  // Left at 0, so a next run on the same variable does not find the Esc again.
  EXPECT_EQ(rememberedKey, 0);
  // 361.4 differs from the 361.5 shown at the prompt, so the iteration did move on after the
  // answer.
  EXPECT_THAT(DistinctValueBoxes(),
              testing::IsSupersetOf({"│ Tz=   361.4  │", "│ T =   350.0  │"}));
  EXPECT_NEAR(results.centreTemperature, 361.397, 0.0005);
  EXPECT_EQ(host.KeysLeft(), 0u);
}

TEST_F(ComputationScreenTest, EscThenYesEndsTheProgramWithoutResults) {
  // A marker value: it must survive, as the results stay untouched when the program ends midway.
  results.centreTemperature = -1;
  host.PushKeyAfterPolls(keys::kEsc, 1);
  host.PushKeyAfterPolls(KeyOfAscii('t'), 1);
  EXPECT_THROW(Run(MakeData(WorkedExample(), ContactMode::NIE)), ProgramEnd);
  // 25 bare line ends: the screen was cleared on the way out.
  EXPECT_EQ(ScreenText(console.Screen()), std::string(25, '\n'));
  EXPECT_EQ(host.CurrentCursorShape(), CursorShape::Line);
  EXPECT_EQ(results.centreTemperature, -1);
}

// The poll looks only at the code read last.
TEST_F(ComputationScreenTest, AKeyAfterEscCancelsThePrompt) {
  // Both keys are waiting at the first poll, which reads on to the a and so does not act on the
  // Esc before it.
  host.PushKeys({keys::kEsc, KeyOfAscii('a')});
  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::NIE)));
  for (const ShownScreen& shown : host.Shown()) {
    EXPECT_EQ(BottomLine(shown).find("Koniec"), std::string::npos);
  }
  EXPECT_EQ(rememberedKey, 'a');
}

// A key without a character is read as 0 and its scan code; scan code 1 is
// Esc's own, a scan code of 27 counts as Esc too.
TEST_F(ComputationScreenTest, ScanCode27OpensThePromptLikeEsc) {
  // Its two codes are read as 0 and then 27, and the 27, read last, looks the same as Esc.
  host.PushKey(Key{0, 27});
  host.PushKeyAfterPolls(KeyOfAscii('N'), 1);
  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::NIE)));
  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(rememberedKey, 0);
}

TEST_F(ComputationScreenTest, RememberedEscFromAnEarlierRunOpensThePromptAtTheFirstPoll) {
  rememberedKey = 27;
  // The N arrives after the first poll, so the prompt at that poll can come just from the
  // remembered 27.
  host.PushKeyAfterPolls(KeyOfAscii('N'), 1);
  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::NIE)));
  EXPECT_EQ(host.KeysLeft(), 0u);
  ASSERT_GE(host.Shown().size(), 2u);
  EXPECT_EQ(ValueBox(host.Shown()[1]), "│ Tz=   700.0  │");
  EXPECT_EQ(BottomLine(host.Shown()[1]).rfind("╘ Koniec programu", 0), 0u);
}

TEST_F(ComputationScreenTest, FailureIsReportedOnTheBottomLineAndNoResultsAreLeft) {
  results.centreTemperature = -1;
  PathValues v = WorkedExample();
  // The heat grows with the square of the current, and 1e320 lies past the largest double, about
  // 1.8e308.
  v.I = 1e160;
  const DataSet data = MakeData(v, ContactMode::NIE);
  EXPECT_FALSE(Run(data));

  // The message while it stands, then the frame line again.
  EXPECT_EQ(TextPicture(host.LastShown().screen, 1, 23, 80, 25), Picture(R"(
│                                                                   ╒══════════╡
│ Zaczekaj ...                                                      │ 261222   │
╘ Przekroczony zakres obliczeń ! ═══════════════════════════════════╧══════════╛
)"));
  EXPECT_EQ(AttributePicture(host.LastShown().screen, 1, 24, 80, 25), Picture(R"(
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnniiiiiiiiii
niiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
)"));
  // The message stands for one delay of 1200, and the bell at time 0 came before it.
  EXPECT_THAT(host.Delays(), ElementsAre(1200));
  ASSERT_EQ(host.Bells().size(), 1u);
  EXPECT_EQ(host.Bells()[0], 0);
  EXPECT_EQ(TextPicture(console.Screen(), 1, 25, 80, 25), Picture(R"(
╘═══════════════════════════════════════════════════════════════════╧══════════╛
)"));
  // Column 2 is the first cell the message covered; its attribute must be normal again too.
  EXPECT_EQ(console.Screen().At(2, 25).attribute, AttrNormal);
  EXPECT_EQ(console.TextAttr(), AttrNormal);
  EXPECT_EQ(results.centreTemperature, -1);
  EXPECT_EQ(data.Value(field::I), 1e160);
}

}  // namespace
}  // namespace kalidrox
