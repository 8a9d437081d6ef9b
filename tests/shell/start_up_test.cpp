/*
 * Checks the program's start-up step and its orderly end on a scripted host. The start-up cases
 * run StartUp with a chosen date, then read back the screen, the bells, the delays and the program
 * state. The 1980 date brings a warning and a pause, the 1981 date brings neither, and both leave
 * a date stamp and the contact set to TAK. The end case relies on EndProgram leaving by a
 * ProgramEnd exception.
 */
#include "shell/start_up.h"

#include <gtest/gtest.h>

#include "console/end_program.h"
#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "support/screen_picture.h"

namespace kalidrox {
namespace {

// For the two dates after 2099 the expected year part is the first two digits of the years past
// 2000: 2105 gives 105 and so "10", 2199 gives 199 and so "19".
TEST(RunDateStamp, TwoDigitsEachOfYearMonthAndDay) {
  const struct {
    CalendarDate date;
    const char* stamp;
  } cases[] = {
      {{1990, 3, 15}, "900315"},  {{2003, 1, 5}, "030105"}, {{1999, 12, 31}, "991231"},
      {{1980, 1, 1}, "800101"},   {{2000, 7, 4}, "000704"}, {{2009, 11, 30}, "091130"},
      {{2026, 12, 22}, "261222"}, {{2105, 6, 1}, "100601"}, {{2199, 2, 28}, "190228"},
  };
  for (const auto& c : cases) EXPECT_EQ(RunDateStamp(c.date), c.stamp) << c.date.year;
}

struct StartUpRun {
  explicit StartUpRun(CalendarDate today) : host(today) {
    // Starting from NIE makes the later check for TAK prove that StartUp sets it.
    state.data.contact = ContactMode::NIE;
    StartUp(state, host.Today());
  }
  ScriptedHost host;
  Console console{host};
  ProgramState state{console};
};

TEST(StartUp, A1980DateIsWarnedAboutOnTheTopLine) {
  StartUpRun run({1980, 1, 1});
  EXPECT_EQ(support::TextPicture(run.console.Screen()), support::Picture(R"(
W systemie jest wpisana nieaktualna data !
























)"));
  // All in the colour the console starts with.
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      ASSERT_EQ(run.console.Screen().At(column, row).attribute, kStartupAttribute);
    }
  }
  EXPECT_EQ(run.host.Bells(), std::vector<long long>{0});
  EXPECT_EQ(run.host.Delays(), std::vector<int>{1800});
  EXPECT_EQ(run.state.runDateStamp, "800101");
  EXPECT_EQ(run.state.data.contact, ContactMode::TAK);
}

TEST(StartUp, OtherYearsGoStraightOn) {
  StartUpRun run({1981, 1, 1});
  EXPECT_EQ(ScreenText(run.console.Screen()), std::string(25, '\n'));
  EXPECT_TRUE(run.host.Bells().empty());
  EXPECT_TRUE(run.host.Delays().empty());
  EXPECT_EQ(run.state.runDateStamp, "810101");
  EXPECT_EQ(run.state.data.contact, ContactMode::TAK);
}

TEST(EndProgram, ClearsTheWholeScreenRestoresTheLineCursorAndEndsWithZero) {
  ScriptedHost host;
  Console console(host);
  console.Set(AttrNormal);
  console.Write("something"_pc);
  // The text goes out before the window shrinks, so clearing columns 10-20 of rows 10-12 alone
  // could leave it standing.
  console.SetWindow(10, 10, 20, 12);
  console.SetCursorShape(CursorShape::Hidden);
  try {
    EndProgram(console);
    FAIL() << "EndProgram returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  EXPECT_EQ(ScreenText(console.Screen()), std::string(25, '\n'));
  EXPECT_EQ(host.CurrentCursorShape(), CursorShape::Line);
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 1);
}

}  // namespace
}  // namespace kalidrox
