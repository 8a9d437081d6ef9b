#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/mazovia.h"
#include "platform/pc_keyboard.h"
#include "platform/scripted_host.h"
#include "platform/screen_text.h"
#include "shell/console/end_program.h"
#include "thermal/screens/run_computation.h"
#include "thermal/thermal_solver.h"
#include "support/screen_picture.h"
#include "thermal/thermal_test_data.h"

namespace kalidrox {
namespace {

using testing::ElementsAre;
using thermal_test::MakeData;
using thermal_test::PathValues;
using thermal_test::WorkedExample;
using support::AttributePicture;
using support::Picture;
using support::TextPicture;

// Cells 33-48 of row 13: the value box.
std::string ValueBoxLine(const ScreenBuffer& screen) {
  std::string text;
  for (int column = 33; column <= 48; ++column) {
    AppendUtf8(text, MazoviaGlyph(screen.At(column, 13).character));
  }
  return text;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Keeps what the screen looked like each time the program let the user see
// it: rows 13 (the value box) and 25 (the bottom line).
class WatchingHost : public ScriptedHost {
 public:
  void Show(const ScreenBuffer& screen, int column, int row) override {
    ScriptedHost::Show(screen, column, row);
    valueLines.push_back(ValueBoxLine(screen));
    bottomLines.push_back(ScreenRowText(screen, 25));
    bottomAttribute.push_back(screen.At(2, 25).attribute);
  }
  std::vector<std::string> valueLines;
  std::vector<std::string> bottomLines;
  std::vector<std::uint8_t> bottomAttribute;
};

class ComputationScreenTest : public testing::Test {
 protected:
  ComputationScreenTest() { console.Set(AttrNormal); }

  bool Run(const DataSet& data) {
    return RunComputation(console, data, results, "261222", rememberedKey);
  }
  std::string Row(int row) const { return ScreenRowText(console.Screen(), row); }
  std::vector<std::string> DistinctValueLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : host.valueLines) {
      if (line != emptyBox && (lines.empty() || lines.back() != line)) lines.push_back(line);
    }
    return lines;
  }

  WatchingHost host;
  Console console{host};
  ResultSet results;
  std::uint8_t rememberedKey = 0;
  const std::string emptyBox = "│              │";
  const std::string bottomFrame = "╘" + Repeat("═", 67) + "╧" + Repeat("═", 10) + "╛";
};

TEST_F(ComputationScreenTest, DrawsTheFrameTitleDateBoxAndValueBox) {
  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::NIE)));

  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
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
)"));
  EXPECT_EQ(AttributePicture(console.Screen()), Picture(R"(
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
)"));
  EXPECT_EQ(console.TextAttr(), AttrNormal);
}

TEST_F(ComputationScreenTest, ShowsEachPassThenEachProfileValueAndBeepsThreeTimes) {
  ResultSet headless;
  SilentObserver silent;
  SolveThermalModel(MakeData(WorkedExample(), ContactMode::TAK), headless, silent);

  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::TAK)));
  // The screen is seen at each pass's keyboard poll, then at the beeps.
  const std::string last = "│ T =   350.0  │";
  EXPECT_THAT(host.valueLines,
              ElementsAre("│ Tz=   700.0  │", "│ Tz=   371.2  │", "│ Tz=   364.0  │",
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
  host.PushKeyAfterPolls(KeyOfAscii('x'), 1);  // pressed once the prompt shows
  host.PushKeys({keys::kEnter, KeyOfAscii('n')});
  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::NIE)));

  const std::string prompt = " Koniec programu KALIDROX ?..(T/N) ";
  std::vector<std::size_t> promptShown;
  for (std::size_t i = 0; i < host.bottomLines.size(); ++i) {
    if (host.bottomLines[i].rfind("╘" + prompt, 0) == 0) {
      promptShown.push_back(i);
      EXPECT_EQ(host.bottomAttribute[i], AttrInverse);
      // Waiting for the answer in pass 3, the box still shows its value.
      EXPECT_EQ(host.valueLines[i], "│ Tz=   361.5  │");
    }
  }
  EXPECT_EQ(promptShown.size(), 3u);  // one wait per key read
  EXPECT_EQ(Row(25), bottomFrame);
  EXPECT_EQ(console.Screen().At(2, 25).attribute, AttrNormal);
  EXPECT_EQ(rememberedKey, 0);
  EXPECT_THAT(DistinctValueLines(),
              testing::IsSupersetOf({"│ Tz=   361.4  │", "│ T =   350.0  │"}));
  EXPECT_NEAR(results.centreTemperature, 361.397, 0.0005);
  EXPECT_EQ(host.KeysLeft(), 0u);
}

TEST_F(ComputationScreenTest, EscThenYesEndsTheProgramWithoutResults) {
  results.centreTemperature = -1;
  host.PushKeyAfterPolls(keys::kEsc, 1);
  host.PushKeyAfterPolls(KeyOfAscii('t'), 1);
  EXPECT_THROW(Run(MakeData(WorkedExample(), ContactMode::NIE)), ProgramEnd);
  EXPECT_EQ(ScreenText(console.Screen()), std::string(25, '\n'));
  EXPECT_EQ(host.CurrentCursorShape(), CursorShape::Line);
  EXPECT_EQ(results.centreTemperature, -1);
}

// The poll looks only at the code read last.
TEST_F(ComputationScreenTest, AKeyAfterEscCancelsThePrompt) {
  host.PushKeys({keys::kEsc, KeyOfAscii('a')});
  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::NIE)));
  for (const std::string& line : host.bottomLines) {
    EXPECT_EQ(line.find("Koniec"), std::string::npos);
  }
  EXPECT_EQ(rememberedKey, 'a');
}

// A key without a character is read as 0 and its scan code; scan code 1 is
// Esc's own, a scan code of 27 counts as Esc too.
TEST_F(ComputationScreenTest, ScanCode27OpensThePromptLikeEsc) {
  host.PushKey(Key{0, 27});
  host.PushKeyAfterPolls(KeyOfAscii('N'), 1);
  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::NIE)));
  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(rememberedKey, 0);
}

TEST_F(ComputationScreenTest, RememberedEscFromAnEarlierRunOpensThePromptAtTheFirstPoll) {
  rememberedKey = 27;
  host.PushKeyAfterPolls(KeyOfAscii('N'), 1);
  ASSERT_TRUE(Run(MakeData(WorkedExample(), ContactMode::NIE)));
  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(host.valueLines.at(1), "│ Tz=   700.0  │");
  EXPECT_EQ(host.bottomLines.at(1).rfind("╘ Koniec programu", 0), 0u);
}

TEST_F(ComputationScreenTest, FailureIsReportedOnTheBottomLineAndNoResultsAreLeft) {
  results.centreTemperature = -1;
  PathValues v = WorkedExample();
  v.I = 1e160;
  const DataSet data = MakeData(v, ContactMode::NIE);
  EXPECT_FALSE(Run(data));

  const std::string message = " Przekroczony zakres obliczeń ! ";
  ASSERT_FALSE(host.bottomLines.empty());
  EXPECT_EQ(host.bottomLines.back().rfind("╘" + message + "═", 0), 0u);
  EXPECT_EQ(host.bottomAttribute.back(), AttrInverse);
  EXPECT_THAT(host.Delays(), ElementsAre(1200));
  ASSERT_EQ(host.Bells().size(), 1u);
  EXPECT_EQ(host.Bells()[0], 0);
  EXPECT_EQ(Row(25), bottomFrame);
  EXPECT_EQ(console.Screen().At(2, 25).attribute, AttrNormal);
  EXPECT_EQ(console.TextAttr(), AttrNormal);
  EXPECT_EQ(results.centreTemperature, -1);
  EXPECT_EQ(data.Value(field::I), 1e160);
}

}  // namespace
}  // namespace kalidrox
