// The real program on terminals of other sizes than its picture: one row
// short, it works and shows all but one row; smaller, the notice and its
// way out.

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/program_in_terminal.h"
#include "support/keystrokes.h"
#include "support/screen_picture.h"
#include "support/screen_rows.h"

namespace kalidrox::support {
namespace {

using support::Join;
using support::kEsc;
using support::kFormMenu;
using support::kFormStatusBar;
using support::kResultsMenu;
using support::kTitleBottom;
using support::Typed;
using support::WorkedExample;

using OneRowShort = ProgramInTerminal;

PtySession::Options SizedTerminal(int rows, int columns) {
  PtySession::Options options;
  options.rows = rows;
  options.columns = columns;
  return options;
}

// At 80x24 the worked example is typed and computed as at 80x25 (each key
// compared with the model less its row 1); the screens show their bottom
// line on the terminal's last row.
TEST_F(OneRowShort, TheWorkedExampleReachesTheResults) {
  Start(ProgramSetting{}, SizedTerminal(24, 80));
  EXPECT_TRUE(Shown().RowText(1).starts_with(" °  °  °")) << Shown().Text();
  EXPECT_EQ(Shown().RowText(24), kTitleBottom);
  EXPECT_EQ(Shown().RowText(21),
            "°  °  °  °│ Cd.- klawisz: W (Wprowadzenie), P (Program), K (Koniec). │  °  °  °");

  Type(Join({{Typed('P')}, WorkedExample()}));
  EXPECT_TRUE(Shown().RowText(1).starts_with("│ Srednica w [m]   dA=0.05"));
  EXPECT_TRUE(Shown().RowText(23).starts_with("│ Wsp.naskórkow.   kC=1.0"));
  EXPECT_EQ(Shown().RowText(24), kFormStatusBar);

  Type({Typed('K')});
  EXPECT_EQ(Cells(7, 46, 76), "╫┤   A____├─────────┤        ├╫");
  EXPECT_EQ(Shown().RowText(24), kFormMenu);

  Type({Typed('L')});
  EXPECT_EQ(Shown().RowText(1), "│" + std::string(78, ' ') + "│");
  EXPECT_EQ(Rectangle(60, 18, 79, 21), support::Picture(R"(
Temperatura zestyku:
 363.89 [K]
Rezystancja zestyku:
   0.003115 [mΩ]
)"));
  EXPECT_EQ(Shown().RowText(24), kResultsMenu);
}

class TooSmall : public ProgramInTerminal, public testing::WithParamInterface<bool> {};

// At 60x20, from the start or after a resize on the form: Esc, then T on
// the notice ends the program with exit code 0 and the terminal given back.
TEST_P(TooSmall, EscThenTEndsTheProgram) {
  if (GetParam()) {
    Start();
    Type({Typed('P')});
    Session().Resize(20, 60);
  } else {
    Start(ProgramSetting{}, SizedTerminal(20, 60));
  }
  EXPECT_TRUE(Session().WaitUntil([&] {
    return Shown().RowText(2) == "Potrzeba 80×24 znaków, jest 60×20.";
  })) << Shown().Text();
  Session().Send(kEsc.bytes);
  EXPECT_TRUE(Session().WaitUntil([&] {
    return Shown().RowText(6) == "Koniec programu KALIDROX ?..(T/N)";
  })) << Shown().Text();
  Session().Send("T");
  CheckEnd(0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TooSmall, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Resized" : "StartedSmall");
                         });

}  // namespace
}  // namespace kalidrox::support
