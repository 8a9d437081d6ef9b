#include "console/console.h"

#include <gtest/gtest.h>

#include "platform/pc_keyboard.h"
#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "support/screen_picture.h"

namespace kalidrox {
namespace {

using support::AttributePicture;
using support::Picture;
using support::TextPicture;

class ConsoleTest : public ::testing::Test {
 protected:
  std::string Row(int row) const { return ScreenRowText(console.Screen(), row); }
  const Cell& At(int column, int row) const { return console.Screen().At(column, row); }
  // The whole screen in AttrNormal, as the screens of the program find it.
  void ClearInNormal() {
    console.Set(AttrNormal);
    console.ClearWindow();
  }

  ScriptedHost host;
  Console console{host};
};

TEST_F(ConsoleTest, StartsAsTheWholeScreenInTheConsolesOwnColour) {
  EXPECT_EQ(console.TextAttr(), 7);
  console.Write("ab"_pc);
  EXPECT_EQ(At(1, 1), (Cell{'a', 7}));
  EXPECT_EQ(console.CursorColumn(), 3);
}

TEST_F(ConsoleTest, SetWindowRefusesEmptyReversedOrOffScreenRectangles) {
  const struct {
    int x1, y1, x2, y2;
  } refused[] = {{5, 1, 4, 1},   {1, 5, 1, 4},   {0, 1, 80, 25},
                 {1, 1, 81, 25}, {1, 0, 80, 25}, {1, 1, 80, 26}};
  console.MoveTo(7, 9);
  for (const auto& r : refused) {
    console.SetWindow(r.x1, r.y1, r.x2, r.y2);
    EXPECT_EQ(console.CursorColumn(), 7);
    EXPECT_EQ(console.CursorRow(), 9);
  }
  console.SetWindow(80, 25, 80, 25);
  EXPECT_EQ(console.CursorColumn(), 1);
  console.Write("x"_pc);
  EXPECT_EQ(At(80, 25).character, ' ') << "a one-cell window scrolls at once";
}

TEST_F(ConsoleTest, PositionsCountFromTheWindowAndMovesOutsideDoNothing) {
  console.SetWindow(42, 1, 80, 15);
  console.MoveTo(3, 2);
  console.MoveTo(60, 19);
  console.Write("Q"_pc);
  EXPECT_EQ(At(44, 2).character, 'Q');
}

TEST_F(ConsoleTest, ClearWindowUsesTheAttributeInForceAndHomesTheCursor) {
  console.Write("keep"_pc);
  console.SetWindow(3, 3, 5, 4);
  console.Set(AttrInverse);
  console.MoveTo(2, 2);
  console.ClearWindow();
  EXPECT_EQ(At(3, 3), (Cell{' ', AttrInverse}));
  EXPECT_EQ(At(5, 4), (Cell{' ', AttrInverse}));
  EXPECT_EQ(At(6, 4).attribute, 7);
  EXPECT_EQ(Row(1), "keep");
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 1);
}

TEST_F(ConsoleTest, ControlCharacters) {
  console.Write("abc\b\bX"_pc);
  EXPECT_EQ(Row(1), "aXc");
  console.MoveTo(1, 1);
  console.Write("\b"_pc);
  EXPECT_EQ(console.CursorColumn(), 1) << "backspace stops at the first column";
  console.Write("\r\nnext"_pc);
  EXPECT_EQ(Row(2), "next");
  console.Write("\nz"_pc);
  EXPECT_EQ(At(5, 3).character, 'z') << "line feed keeps the column";
}

TEST_F(ConsoleTest, BellTakesNoCell) {
  console.MoveTo(2, 25);
  console.Write("\a Mylny wpis danej ! "_pc);
  EXPECT_EQ(host.Bells().size(), 1u);
  EXPECT_EQ(Row(25), "  Mylny wpis danej !");
}

TEST_F(ConsoleTest, WritingTheLastColumnWrapsWithoutScrolling) {
  console.MoveTo(80, 3);
  console.Write("a"_pc);
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 4);
  EXPECT_EQ(At(80, 3).character, 'a');
}

TEST_F(ConsoleTest, TheBottomRightCellScrollsTheWindow) {
  console.MoveTo(1, 1);
  console.Write("top"_pc);
  console.MoveTo(80, 25);
  console.Write("z"_pc);
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(At(80, 24).character, 'z');
  EXPECT_EQ(Row(25), "");
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 25);
}

TEST_F(ConsoleTest, FortyCharactersInTheStatusRowWindowLeaveItBlank) {
  console.Set(AttrNormal);
  console.SetWindow(41, 25, 80, 25);
  console.WriteRepeated('x', 40);
  for (int column = 41; column <= 80; ++column) EXPECT_EQ(At(column, 25), (Cell{' ', 2}));
  EXPECT_EQ(console.CursorColumn(), 1);
}

TEST_F(ConsoleTest, ScrollingASubWindowMovesOnlyItsCells) {
  ClearInNormal();
  console.Write("outside"_pc);
  console.SetWindow(10, 5, 12, 6);
  console.Set(AttrBright);
  console.Write("abcdefg"_pc);
  // The line scrolled in takes the attribute in force.
  EXPECT_EQ(TextPicture(console.Screen(), 1, 1, 80, 7), Picture(R"(
outside



         def
         g

)"));
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 1, 80, 7), Picture(R"(
n
n
n
n
nnnnnnnnnbbb
nnnnnnnnnbbb
n
)"));
}

TEST_F(ConsoleTest, WriteCellInPlaceNeitherMovesNorScrolls) {
  console.MoveTo(80, 25);
  console.WriteCellInPlace(U'╛'_pc, AttrNormal);
  EXPECT_EQ(At(80, 25), (Cell{U'╛'_pc, AttrNormal}));
  EXPECT_EQ(console.CursorColumn(), 80);
  EXPECT_EQ(console.CursorRow(), 25);
}

TEST_F(ConsoleTest, KeyWithoutCharacterReadsAsZeroThenItsScanCode) {
  host.PushKeys({keys::kLeft, KeyOfAscii('x')});
  EXPECT_EQ(console.ReadKeyChar(), 0);
  EXPECT_TRUE(console.KeyWaiting());
  EXPECT_EQ(console.ReadKeyChar(), 75);
  EXPECT_EQ(console.ReadKeyChar(), 'x');
}

TEST_F(ConsoleTest, ReadKeyRawLeavesThePendingScanCode) {
  host.PushKeys({keys::kDown, KeyOfAscii('n')});
  EXPECT_EQ(console.ReadKeyChar(), 0);
  EXPECT_EQ(console.ReadKeyRaw(), KeyOfAscii('n'));
  EXPECT_EQ(console.ReadKeyChar(), 80);
  EXPECT_FALSE(console.KeyWaiting());
}

TEST_F(ConsoleTest, CtrlBreakReadsAsThree) {
  host.PushKey(Key{0, 0});
  EXPECT_EQ(console.ReadKeyChar(), 3);
  EXPECT_FALSE(console.KeyWaiting());
}

TEST_F(ConsoleTest, AnyKeyPromptLeavesACursorKeysScanCodePending) {
  host.PushKey(keys::kPageDown);
  ClearInNormal();
  AnyKeyPrompt(console);
  EXPECT_EQ(TextPicture(console.Screen(), 1, 1, 80, 1), Picture(R"(
Cd.- dowolny klawisz...
)"));
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 1, 80, 1), Picture(R"(
kkkkkkkkkkkkkkkkkkkkkkk
)"));
  EXPECT_EQ(console.TextAttr(), AttrNormal);
  EXPECT_EQ(console.ReadKeyChar(), 81);
}

TEST_F(ConsoleTest, StatusBarFillsTheBottomRowWithoutScrolling) {
  ClearInNormal();
  console.MoveTo(1, 24);
  console.Write("above"_pc);
  StatusBar(console);
  EXPECT_EQ(TextPicture(console.Screen(), 1, 24, 80, 25), Picture(R"(
above
                                         ╘╡ Dana    Pomoc  Koniec ╞═╧══════════╛
)"));
  EXPECT_EQ(AttributePicture(console.Screen(), 1, 24, 80, 25), Picture(R"(
n
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnKnnnnnnnKnnnnnnK
)"));
}

TEST_F(ConsoleTest, WaitsShowTheScreenFirst) {
  host.PushKey(keys::kEsc);
  console.ReadKeyRaw();
  console.Delay(5);
  EXPECT_EQ(host.ShowCount(), 2);
  EXPECT_EQ(host.Delays(), std::vector<int>{5});
}

}  // namespace
}  // namespace kalidrox
