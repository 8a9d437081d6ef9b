/*
 * Compares the results screen, cell by cell, with pictures of its text and of its colours. The
 * first fixture goes through the work menu: it loads the worked example, presses L and looks at
 * the screen once the key script has run out. The second fixture skips the menu and the
 * computation: it fills a ResultSet by hand and calls the chart and the table itself, so a test
 * can choose temperatures that strain the scale or the field widths. Both use a Console on a
 * ScriptedHost, and a fixture object is built anew for each test, so no screen content passes from
 * one test to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/pc_keyboard.h"
#include "platform/scripted_host.h"
#include "results/screens/profile_chart.h"
#include "results/screens/results_table.h"
#include "shell/work_menu.h"
#include "support/screen_picture.h"
#include "thermal/thermal_test_data.h"

namespace kalidrox {
namespace {

using support::AttributePicture;
using support::Picture;
using support::TextPicture;

// The results screen above its bottom row: the title and the date stand
// out, the rest is AttrNormal.
const std::string kResultsAttributes = Picture(R"(
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnniiiiiiiiiiiii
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
)");

// The bottom row as the work menu leaves it after L: its key letters blink.
const std::string kMenuRowAttributes = Picture(R"(
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnKnnnnKnnnnKnnnnK
)");

class WorkedExampleTest : public testing::Test {
 protected:
  // The stamp appears in the box at the lower right of the expected pictures, so it has to be a
  // fixed value rather than that of the day of the run.
  WorkedExampleTest() {
    console.Set(AttrNormal);
    state.runDateStamp = "261222";
  }

  // L at the work menu, which then waits for the next key.
  void Compute(ContactMode contact) {
    // The data set must be in place before the menu runs, because L computes from state.data.
    state.data = support::MakeData(support::WorkedExample(), contact);
    host.PushKey(KeyOfAscii('L'));
    // With L as the one scripted key, the menu computes, draws the results, comes up again and
    // asks for a second key. That request throws ScriptExhausted, which leaves the console exactly
    // as a user would see it while the menu waits. If WorkMenu returned instead, the expectation
    // would fail, but the picture checks would still run.
    EXPECT_THROW(WorkMenu(state), ScriptExhausted);
  }

  // The order of these members matters: console is built from host and state from console, and
  // members are built in the order they are declared.
  ScriptedHost host;
  Console console{host};
  ProgramState state{console};
};

// With a contact, the chart has a mark for the contact temperature above the profile, in rows 5
// and 6, and the lower right shows the contact's temperature and resistance.
TEST_F(WorkedExampleTest, WithTheContact) {
  Compute(ContactMode::TAK);

  // The end temperature, 350, lies on the axis in row 23 and the maximum, 363.824, in row 7, so
  // one row is 13.824 / 16 = 0.864 K. Point 11, at 0.06 m, has 363.173 K: 13.173 / 0.864 = 15.2
  // rows above the axis, which is row 7.8 and is drawn in row 8. The table takes every fifth
  // point, from point 1 to point 46.
  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
╒════════════════════════════════ W Y N I K I ═════════════════════════════════╕
│                                                                              │
│            Temperatura toru w funkcji oddalenia od zestyku.                  │
│       ^                                                                      │
│  363.9┤■                                                 ╒════════╤═════════╕│
│       ≈■                                                 │ x [m]  │  T  [K] ││
│  363.8┤■■■■■■■■                                          ╞════════╪═════════╡│
│       │        ■■■■■■■                                   │  0.00  │ 363.824 ││
│       │               ■■■■                               │  0.03  │ 363.557 ││
│       │                   ■■■                            │  0.06  │ 363.173 ││
│       │                      ■■■                         │  0.09  │ 362.431 ││
│       │                         ■■■                      │  0.12  │ 361.311 ││
│       │                            ■■                    │  0.15  │ 359.811 ││
│T [K]  │                              ■■                  │  0.18  │ 358.068 ││
│       │                                ■■■               │  0.21  │ 356.216 ││
│       │                                   ■■             │  0.24  │ 354.255 ││
│       │                                     ■■           │  0.27  │ 352.183 ││
│       │                                       ■■         ╘════════╧═════════╛│
│       │                                         ■■■      Temperatura zestyku:│
│       │                                            ■■     363.89 [K]         │
│       │                                              ■■  Rezystancja zestyku:│
│       │                                                ■■   0.003115 [mΩ]    │
│  350.0┼──────────────────────────────────────────────────┬>       ╒══════════╡
│        0              x [m]                            0.30       │ 261222   │
╘═════════════════════════════════════════╡ Dane Licz Pisz Koniec ╞═╧══════════╛
)"));
  // Row 25 is compared apart from the rest, since its colours depend on whether the work menu has
  // drawn there.
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 1, 80, 24), kResultsAttributes);
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 25, 80, 25), kMenuRowAttributes);
}

// The same inputs without a contact: the heading and the temperature at the lower right speak of
// the centre, the resistance is absent, and rows 5 and 6 hold no mark. The maximum is now 361.397,
// so a row is 11.397 / 16 = 0.712 K.
TEST_F(WorkedExampleTest, WithoutTheContact) {
  Compute(ContactMode::NIE);

  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
╒════════════════════════════════ W Y N I K I ═════════════════════════════════╕
│                                                                              │
│            Temperatura toru w funkcji oddalenia od centrum                   │
│       ^                                                                      │
│       │                                                  ╒════════╤═════════╕│
│       │                                                  │ x [m]  │  T  [K] ││
│  361.4┤■■■■■■■■■■■■■                                     ╞════════╪═════════╡│
│       │             ■■■■■                                │  0.00  │ 361.397 ││
│       │                  ■■■■                            │  0.03  │ 361.374 ││
│       │                      ■■                          │  0.06  │ 361.234 ││
│       │                        ■■■                       │  0.09  │ 360.734 ││
│       │                           ■■                     │  0.12  │ 359.856 ││
│       │                             ■■■                  │  0.15  │ 358.599 ││
│T [K]  │                                ■■                │  0.18  │ 357.098 ││
│       │                                  ■■              │  0.21  │ 355.488 ││
│       │                                    ■■            │  0.24  │ 353.770 ││
│       │                                      ■■          │  0.27  │ 351.940 ││
│       │                                        ■■        ╘════════╧═════════╛│
│       │                                          ■■      Temperatura centrum:│
│       │                                            ■■     361.40 [K]         │
│       │                                              ■■                      │
│       │                                                ■■                    │
│  350.0┼──────────────────────────────────────────────────┬>       ╒══════════╡
│        0              x [m]                            0.30       │ 261222   │
╘═════════════════════════════════════════╡ Dane Licz Pisz Koniec ╞═╧══════════╛
)"));
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 1, 80, 24), kResultsAttributes);
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 25, 80, 25), kMenuRowAttributes);
}

class ResultsScreenTest : public testing::Test {
 protected:
  // The state set here is deliberately not a fresh one: the screen has to come out right from a
  // small window, a bright attribute and leftover characters. Any of the three that survived would
  // show in the pictures.
  ResultsScreenTest() {
    // What the configuration drawing leaves: its window, bright, and a
    // picture in it.
    console.SetWindow(46, 2, kScreenColumns, 15);
    console.Set(AttrBright);
    // The window is 35 columns wide, 46 to 80, so 100 characters are more than two of its rows.
    // None of them may remain in the expected text.
    console.WriteRepeated(U'░'_pc, 100);
    data.contact = ContactMode::TAK;
    // The length of the path gives the label at the right end of the axis and the x column of the
    // table, whose rows are a tenth of it apart: 0.03 m here.
    data.Field(field::h3).value = 0.3;
  }

  // A profile at one temperature, with its end and maximum.
  void Flat(double temperature) {
    // The maximum and the centre temperature are fields of their own beside the profile. A test
    // that changes a point afterwards must set maxTemperature to match, or the scale no longer
    // fits the points.
    results.temperatureProfile.values.fill(temperature);
    results.maxTemperature = temperature;
    results.centreTemperature = temperature;
  }

  // Draws the whole screen without the work menu, so the bottom line has a gap where the menu bar
  // would stand. The stamp goes to the chart call alone.
  void Show() {
    ShowProfileChart(console, data, results, "261222");
    ShowResultsTable(console, data, results);
  }

  ScriptedHost host;
  Console console{host};
  DataSet data = MakeDataSet();
  ResultSet results;
};

// On a scale of 1 K a row from 300 K up to 316 K: the maximum in row 7,
// the end temperature on the axis, a point half-way between two rows in the
// upper one, points below the end over the labels and the frame, and a
// point too far below for any row right of the point before it.
TEST_F(ResultsScreenTest, PlotsEachPointInItsRowAndOneWithoutARowBesideThePointBefore) {
  // 308 K is 8 rows above the axis, row 15. The points not changed below form the long line there,
  // from point 8 to point 50.
  Flat(308);
  TemperatureProfile& profile = results.temperatureProfile;
  // Point k stands in column 9 + k, so this one is in column 10. The scale runs over 16 rows, 23
  // up to 7, and 316 - 300 = 16 K makes each of them 1 K.
  profile.At(1) = 316;
  profile.At(2) = 300;
  // 2.5 rows above the axis is row 20.5, drawn in row 20.
  profile.At(3) = 302.5;
  // One row below the axis, row 24, among the axis labels; the next point, at 298 K, lands in row
  // 25 on the frame itself.
  profile.At(4) = 299;
  profile.At(5) = 298;
  profile.At(6) = 316;
  // 100 K would need row 223. The mark goes to column 16 in row 7 instead, right of point 6.
  profile.At(7) = 100;
  // The last point sets the foot of the scale, hence the label 300.0. Its own column, 60, shows
  // the axis sign ┬ and no mark.
  profile.At(51) = 300;
  results.maxTemperature = 316;
  // Higher than the maximum, yet it does not stretch the scale: the contact has its fixed place in
  // row 5, with ≈ in row 6 for the break in the axis.
  results.contactTemperature = 320.5;
  // Given in ohms and shown in milliohms: 2.5e-5 becomes 0.025000.
  results.contactResistance = 2.5e-5;
  // The second table row is at 0.015 m, shown as 0.02, and the fourth at 0.045 m, shown as 0.05.
  data.Field(field::h3).value = 0.15;  // x of half-way values rounds up

  Show();

  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
╒════════════════════════════════ W Y N I K I ═════════════════════════════════╕
│                                                                              │
│            Temperatura toru w funkcji oddalenia od zestyku.                  │
│       ^                                                                      │
│  320.5┤■                                                 ╒════════╤═════════╕│
│       ≈■                                                 │ x [m]  │  T  [K] ││
│  316.0┤■    ■■                                           ╞════════╪═════════╡│
│       │                                                  │  0.00  │ 316.000 ││
│       │                                                  │  0.02  │ 316.000 ││
│       │                                                  │  0.03  │ 308.000 ││
│       │                                                  │  0.05  │ 308.000 ││
│       │                                                  │  0.06  │ 308.000 ││
│       │                                                  │  0.08  │ 308.000 ││
│T [K]  │                                                  │  0.09  │ 308.000 ││
│       │       ■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■│  0.11  │ 308.000 ││
│       │                                                  │  0.12  │ 308.000 ││
│       │                                                  │  0.14  │ 308.000 ││
│       │                                                  ╘════════╧═════════╛│
│       │                                                  Temperatura zestyku:│
│       │  ■                                                320.50 [K]         │
│       │                                                  Rezystancja zestyku:│
│       │                                                     0.025000 [mΩ]    │
│  300.0┼─■────────────────────────────────────────────────┬>       ╒══════════╡
│        0  ■           x [m]                            0.15       │ 261222   │
╘════════════■════════════════════════════╡                        ╞╧══════════╛
)"));
  // Without the work menu the gap in the bottom line stays empty.
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 1, 80, 24), kResultsAttributes);
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 25, 80, 25), Picture("n"));
  // The bell belongs to the out-of-range message; points below the axis or without a row of their
  // own do not ring it.
  EXPECT_TRUE(host.Bells().empty());
  // The fixture left AttrBright in force, so this shows that drawing ends with the normal
  // attribute for whatever is written next.
  EXPECT_EQ(console.TextAttr(), AttrNormal);
}

// No point above the end of the path: a scale without height. The contact
// values of an earlier run stay unseen without a contact.
TEST_F(ResultsScreenTest, AFlatProfileRingsAndShowsTheMessageInsteadOfPoints) {
  // Maximum and end are both 350, so the height of the scale, by which a point's row is worked
  // out, is 0.
  Flat(350);
  // A value found nowhere else in this test, so it would stand out in the picture if the screen
  // used it.
  results.contactTemperature = 999.25;
  results.contactResistance = 1;
  data.contact = ContactMode::NIE;

  Show();

  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
╒════════════════════════════════ W Y N I K I ═════════════════════════════════╕
│                                                                              │
│            Temperatura toru w funkcji oddalenia od centrum                   │
│       ^                                                                      │
│       │                                                  ╒════════╤═════════╕│
│       │                                                  │ x [m]  │  T  [K] ││
│  350.0┤                                                  ╞════════╪═════════╡│
│       │                                                  │  0.00  │ 350.000 ││
│       │                                                  │  0.03  │ 350.000 ││
│       │                                                  │  0.06  │ 350.000 ││
│       │                                                  │  0.09  │ 350.000 ││
│       │            Wyniki poza zakresem !                │  0.12  │ 350.000 ││
│       │                                                  │  0.15  │ 350.000 ││
│T [K]  │                                                  │  0.18  │ 350.000 ││
│       │                                                  │  0.21  │ 350.000 ││
│       │                                                  │  0.24  │ 350.000 ││
│       │                                                  │  0.27  │ 350.000 ││
│       │                                                  ╘════════╧═════════╛│
│       │                                                  Temperatura centrum:│
│       │                                                   350.00 [K]         │
│       │                                                                      │
│       │                                                                      │
│  350.0┼──────────────────────────────────────────────────┬>       ╒══════════╡
│        0              x [m]                            0.30       │ 261222   │
╘═════════════════════════════════════════╡                        ╞╧══════════╛
)"));
  // The whole screen is compared here because row 12 differs from kResultsAttributes: the message
  // has its own attribute in columns 22 to 43. The table and the labels are still drawn around it.
  EXPECT_EQ(AttributePicture(console.Screen()), Picture(R"(
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnniiiiiiiiiiiii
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
nnnnnnnnnnnnnnnnnnnnnkkkkkkkkkkkkkkkkkkkkkk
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
  EXPECT_EQ(host.Bells().size(), 1u);
  // The message's attribute must not stay in force after the drawing.
  EXPECT_EQ(console.TextAttr(), AttrNormal);
}

// Figures wider than their fields are written whole: the table row of a
// 1234.567 K point reaches the frame's column, the contact temperature
// pushes its tick right, the length of 10 m runs on from column 58.
TEST_F(ResultsScreenTest, WideFiguresAreWrittenWholeOverWhatFollows) {
  Flat(350);
  // With three decimals this takes eight characters instead of seven, so the blank after it covers
  // the table's right line in column 79. The outer frame in column 80 stays.
  results.temperatureProfile.At(1) = 1234.567;
  results.maxTemperature = 1234.567;
  // With one decimal this is 123456.8, eight characters where columns 2 to 8 have room for seven.
  // The tick moves from column 9 to 10 and the mark after it to 11, while row 6 keeps its usual
  // columns.
  results.contactTemperature = 123456.78;
  results.contactResistance = 2e-6;
  // Table rows are now 1.00 m apart, and the axis label 10.00 takes five columns, 58 to 62,
  // instead of four.
  data.Field(field::h3).value = 10;

  Show();

  // One row is (1234.567 - 350) / 16 = 55.3 K here. Apart from the first, the points are at the
  // end temperature and so lie on the axis, up to the sign ┬ in column 60.
  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
╒════════════════════════════════ W Y N I K I ═════════════════════════════════╕
│                                                                              │
│            Temperatura toru w funkcji oddalenia od zestyku.                  │
│       ^                                                                      │
│123456.8┤■                                                ╒════════╤═════════╕│
│       ≈■                                                 │ x [m]  │  T  [K] ││
│ 1234.6┤■                                                 ╞════════╪═════════╡│
│       │                                                  │  0.00  │ 1234.567 │
│       │                                                  │  1.00  │ 350.000 ││
│       │                                                  │  2.00  │ 350.000 ││
│       │                                                  │  3.00  │ 350.000 ││
│       │                                                  │  4.00  │ 350.000 ││
│       │                                                  │  5.00  │ 350.000 ││
│T [K]  │                                                  │  6.00  │ 350.000 ││
│       │                                                  │  7.00  │ 350.000 ││
│       │                                                  │  8.00  │ 350.000 ││
│       │                                                  │  9.00  │ 350.000 ││
│       │                                                  ╘════════╧═════════╛│
│       │                                                  Temperatura zestyku:│
│       │                                                  123456.78 [K]       │
│       │                                                  Rezystancja zestyku:│
│       │                                                     0.002000 [mΩ]    │
│  350.0┼─■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■┬>       ╒══════════╡
│        0              x [m]                            10.00      │ 261222   │
╘═════════════════════════════════════════╡                        ╞╧══════════╛
)"));
  // Without the work menu the gap in the bottom line stays empty.
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 1, 80, 24), kResultsAttributes);
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 25, 80, 25), Picture("n"));
}

}  // namespace
}  // namespace kalidrox
