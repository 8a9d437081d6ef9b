// The material table file shown page by page under the program's heading.

#include "input/screens/material_table_screen.h"

#include <gtest/gtest.h>

#include "input/material_table_file.h"
#include "input/screens/editor_fixture.h"
#include "support/screen_picture.h"

namespace kalidrox::support {
namespace {

// Five lines, as many as the program's own heading has on the screen. They are skipped in the
// file, so the first data line appears on row 6.
const std::string kHeading = "heading 1\r\nheading 2\r\nheading 3\r\nheading 4\r\nheading 5\r\n";

// Data lines of 80 characters: "line N" and dots.
std::string DataLines(int count) {
  std::string lines;
  for (int n = 1; n <= count; ++n) {
    std::string line = "line " + std::to_string(n);
    // Padding to 80 characters fills a screen row exactly, so the next line starts on a new row.
    // With CR and LF each line is 82 bytes, which the read-error test counts on.
    line.resize(80, '.');
    lines += line + "\r\n";
  }
  return lines;
}

// Draws the filled form before each test, since the table is called up over it and has to leave it
// standing again at the end.
class MaterialTableTest : public EditorTest {
 protected:
  MaterialTableTest() {
    FillWorkedExample();
    DrawDataForm(console, data, "261222");
  }

  // True when the table ended (with the form drawn again).
  bool Show() {
    try {
      ShowMaterialTable(console, data, "261222");
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  // Recognises the form by the dA entry of the worked example in row 2. A blank form or the table
  // would not match, so this also shows that the entries were drawn.
  static bool ShowsTheForm(const ScreenBuffer& screen) {
    return ScreenRowText(screen, 2).rfind("│ Srednica w [m]   dA=0.05", 0) == 0;
  }
};

TEST_F(MaterialTableTest, WithoutTheFileTheMessageStandsOnTheFormThenTheFormIsRedrawn) {
  EXPECT_TRUE(Show());
  EXPECT_EQ(host.Delays(), std::vector<int>{1500});
  const ShownScreen& message = host.SeenAtDelays()[0];
  EXPECT_TRUE(ShowsTheForm(message.screen));
  EXPECT_EQ(Cells(message.screen, 1, 25, 27), "╘ Brak pliku KALIDROX.TAB ═");
  EXPECT_EQ(message.shape, CursorShape::Hidden);
  EXPECT_EQ(host.Bells().size(), 1u);
  EXPECT_EQ(Cells(console.Screen(), 1, 25, 27), "╘══════════════════════════");
  // The message is shown in other colours, and the caller must get the normal attribute back.
  EXPECT_EQ(console.TextAttr(), AttrNormal);
}

TEST_F(MaterialTableTest, AHeadingAloneShowsNoPageAndAsksForAKeyOverTheForm) {
  // Exactly the heading, a file shorter than the heading, and an empty file: none has a data line,
  // so the heading is not drawn either and the form stays visible behind the prompt.
  for (const std::string& contents : {kHeading, std::string("one\r\ntwo\r\n"), std::string()}) {
    ScriptedHost watching;
    Console screen(watching);
    screen.Set(AttrNormal);
    DrawDataForm(screen, data, "261222");
    watching.PutFile("KALIDROX.TAB", contents);
    watching.PushKeyAfterPolls(KeyOfAscii('x'), 1);
    ShowMaterialTable(screen, data, "261222");
    // A single wait means that only the return prompt came up, with no page prompt before it.
    ASSERT_EQ(watching.SeenAtKeyWaits().size(), 1u);
    const ShownScreen& prompt = watching.SeenAtKeyWaits()[0];
    EXPECT_TRUE(ShowsTheForm(prompt.screen));
    EXPECT_EQ(Cells(prompt.screen, 1, 25, 30), "╘ Powrót - dowolny klawisz...═");
    EXPECT_EQ(prompt.screen.At(2, 25).attribute, AttrInverse);
    EXPECT_EQ(watching.OpenFiles(), 0);
    EXPECT_EQ(Cells(screen.Screen(), 1, 25, 30), "╘═════════════════════════════")
        << "the form drawn again";
  }
}

TEST_F(MaterialTableTest, EighteenLinesAreOnePageWithTwoPrompts) {
  // Eighteen lines fill rows 6 to 23, which is one whole page. The page prompt comes as soon as
  // the page is full, although no line follows it.
  host.PutFile("KALIDROX.TAB", kHeading + DataLines(18));
  host.PushKey(KeyOfAscii('x'));
  // Held back until one poll has found no key, because the return prompt first discards whatever
  // is waiting.
  host.PushKeyAfterPolls(KeyOfAscii('y'), 1);
  EXPECT_TRUE(Show());
  ASSERT_EQ(host.SeenAtKeyWaits().size(), 2u);
  EXPECT_EQ(TextPicture(host.SeenAtKeyWaits()[0].screen), Picture(R"(
================================================================================
| Metale/spieki  |  Rezystywn.   | Wsp.temp.rez. | Przewod.ciep.| Tward.Brinel.|
|     stopy      | x0.000 000 01 |     x0.001    |              | x100 000 000 |
|      [%]       |     [Ωm]      |      [1/K]    |    [W/mK]    |     [N/m²]   |
================================================================================
line 1..........................................................................
line 2..........................................................................
line 3..........................................................................
line 4..........................................................................
line 5..........................................................................
line 6..........................................................................
line 7..........................................................................
line 8..........................................................................
line 9..........................................................................
line 10.........................................................................
line 11.........................................................................
line 12.........................................................................
line 13.........................................................................
line 14.........................................................................
line 15.........................................................................
line 16.........................................................................
line 17.........................................................................
line 18.........................................................................

 Cd.- dowolny klawisz...
)"));
  // A lone n stands for a row that is normal throughout. On the last row the other colour begins
  // in column 2, where the text of the prompt does.
  EXPECT_EQ(AttributePicture(host.SeenAtKeyWaits()[0].screen), Picture(R"(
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
nkkkkkkkkkkkkkkkkkkkkkkk
)"));
  EXPECT_EQ(host.SeenAtKeyWaits()[0].shape, CursorShape::Hidden);
  EXPECT_EQ(Cells(host.SeenAtKeyWaits()[1].screen, 1, 25, 30), "  Powrót - dowolny klawisz... ");
  // The return prompt replaces the page prompt under the same page, as there is nothing more to
  // show.
  EXPECT_EQ(ScreenRowText(host.SeenAtKeyWaits()[1].screen, 23).substr(0, 7), "line 18");
  EXPECT_TRUE(ShowsTheForm(console.Screen()));
  // A table of one page is not offered again, so the file is opened only once.
  EXPECT_EQ(host.FileOpenings(), 1);
}

TEST_F(MaterialTableTest, NineteenLinesAreTwoPagesAndTheTableIsOfferedAgain) {
  host.PutFile("KALIDROX.TAB", kHeading + DataLines(19));
  // The x turns the page, a is ignored by the question and T repeats the table. Then Down turns
  // the page, z and ENTER are ignored and n ends it: seven keys, seven waits.
  host.PushKeys({KeyOfAscii('x'), KeyOfAscii('a'), KeyOfAscii('T'), keys::kDown});
  host.PushKeys({KeyOfAscii('z'), keys::kEnter, KeyOfAscii('n')});
  EXPECT_TRUE(Show());
  ASSERT_EQ(host.SeenAtKeyWaits().size(), 7u);
  const ShownScreen& question = host.SeenAtKeyWaits()[1];
  EXPECT_EQ(ScreenRowText(question.screen, 6).substr(0, 7), "line 19");
  EXPECT_EQ(ScreenRowText(question.screen, 7), "");
  EXPECT_EQ(Cells(question.screen, 1, 25, 32), "  Powtórzenie tablicy ?..(T/N)  ");
  // T: both pages again, and the question; other keys do not answer it.
  EXPECT_EQ(host.FileOpenings(), 2);
  EXPECT_EQ(ScreenRowText(host.SeenAtKeyWaits()[3].screen, 6).substr(0, 7), "line 1.");
  // The second pass in the first one's colours: the question's inverse is
  // not left in force.
  EXPECT_EQ(host.SeenAtKeyWaits()[3].screen, host.SeenAtKeyWaits()[0].screen);
  EXPECT_EQ(Cells(host.SeenAtKeyWaits()[4].screen, 1, 25, 32), "  Powtórzenie tablicy ?..(T/N)  ");
  EXPECT_TRUE(ShowsTheForm(console.Screen()));
  EXPECT_EQ(host.OpenFiles(), 0);
}

TEST_F(MaterialTableTest, KeysPressedInAdvanceAreThrownAwayOnlyBeforeTheReturnPrompt) {
  host.PutFile("KALIDROX.TAB", kHeading + DataLines(18));
  host.PushKeys({KeyOfAscii('1'), KeyOfAscii('2'), KeyOfAscii('3')});
  // Comes only after a poll has found the keyboard empty. By then 2 and 3 have been read and
  // dropped, and each of those reads counts as a wait.
  host.PushKeyAfterPolls(KeyOfAscii('4'), 1);
  EXPECT_TRUE(Show());
  EXPECT_EQ(host.KeysLeft(), 0u);
  ASSERT_EQ(host.SeenAtKeyWaits().size(), 4u)
      << "1 at the page prompt, 2 and 3 thrown away, then 4";
}

TEST_F(MaterialTableTest, LinesAreShownAsTheFileHasThemUpToItsCtrlZ) {
  std::string file = kHeading;
  // Ends with a bare LF to show that a line needs no CR to end.
  file += "LF line\n";
  file += std::string(300, 'x') + "\r\n";
  file += "Miedź Ωm\r\n";
  // The literal is split because a hex escape takes in every hex digit after it: written in one
  // piece, the a and f of "after" would become part of it.
  file +=
      "short\x1a"
      "after the end\r\n";
  host.PutFile("KALIDROX.TAB", file);
  host.PushKeyAfterPolls(KeyOfAscii('x'), 1);
  EXPECT_TRUE(Show());
  const ShownScreen& page = host.SeenAtKeyWaits()[0];
  // Lines are written one after another: a short one leaves the next on
  // its row, a long one runs on over the rows after it.
  EXPECT_EQ(ScreenRowText(page.screen, 6), "LF line" + std::string(73, 'x'));
  EXPECT_EQ(ScreenRowText(page.screen, 7), std::string(80, 'x'));
  EXPECT_EQ(ScreenRowText(page.screen, 8), std::string(80, 'x'));
  EXPECT_EQ(ScreenRowText(page.screen, 9), std::string(22, 'x') + "Miedź Ωmshort");
  EXPECT_EQ(ScreenRowText(page.screen, 10), "");
}

TEST_F(MaterialTableTest, AReadErrorStopsTheDisplayWithItsMessage) {
  const std::string contents = kHeading + DataLines(20);
  host.PutFile("KALIDROX.TAB", contents, kHeading.size() + 82 * 19 + 10);
  // One key is enough, for the prompt after the first page. After the error message the form
  // returns by itself, without a return prompt.
  host.PushKey(KeyOfAscii('x'));
  EXPECT_TRUE(Show());
  EXPECT_EQ(host.Delays(), std::vector<int>{1500});
  const ShownScreen& message = host.SeenAtDelays()[0];
  EXPECT_EQ(Cells(message.screen, 1, 25, 29), "  Błąd odczytu KALIDROX.TAB  ");
  EXPECT_EQ(ScreenRowText(message.screen, 6).substr(0, 7), "line 19") << "the second page";
  EXPECT_EQ(host.Bells().size(), 1u);
  EXPECT_EQ(host.OpenFiles(), 0);
  EXPECT_TRUE(ShowsTheForm(console.Screen()));
}

// A line with no end in sight is no table line: the pages before it, then
// the read error, and nothing after it is read.
TEST_F(MaterialTableTest, ALineWithoutAnEndStopsTheDisplayAsAReadError) {
  // The long line is one byte over the limit and does have a CR and LF, so it is its length that
  // stops the display. The line after it would show up on the page if reading went on.
  host.PutFile("KALIDROX.TAB", kHeading + DataLines(2) +
                                   std::string(kLongestTableLineBytes + 1, 'x') + "\r\n" +
                                   DataLines(1));
  // No key is scripted, so Show returns true only if neither a page prompt nor a return prompt
  // asks for one.
  EXPECT_TRUE(Show());
  const ShownScreen& message = host.SeenAtDelays().at(0);
  EXPECT_EQ(Cells(message.screen, 1, 25, 29), "  Błąd odczytu KALIDROX.TAB  ");
  EXPECT_EQ(ScreenRowText(message.screen, 7).substr(0, 7), "line 2.");
  // Nothing of the overlong line is written, not even its beginning.
  EXPECT_EQ(ScreenRowText(message.screen, 8), "");
  EXPECT_EQ(host.Bells().size(), 1u);
  EXPECT_TRUE(ShowsTheForm(console.Screen()));
}

}  // namespace
}  // namespace kalidrox::support
