// The two help screens and the emissivity table, cell for cell.

#include <gtest/gtest.h>

#include "input/screens/accepted_ranges_screen.h"
#include "input/screens/basic_rules_screen.h"
#include "input/screens/emissivity_table_screen.h"
#include "platform/pc_keyboard.h"
#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "support/screen_picture.h"

namespace kalidrox {
namespace {

using support::AttributePicture;
using support::Picture;
using support::TextPicture;

// Each test gets a new scripted host and console. A screen reads its keys from the queue the test
// fills in the host, and the console keeps what was drawn for the comparison afterwards.
class HelpScreenTest : public testing::Test {
 protected:
  HelpScreenTest() {
    console.Set(AttrNormal);
    // Text left standing for the screens to remove: wherever a screen neither clears it nor writes
    // over it, it turns up in the text picture and the comparison fails.
    console.Write("on the screen before"_pc);
  }

  ScriptedHost host;
  // Built from host, so host must be declared first: members are constructed in the order of their
  // declaration.
  Console console{host};
};

TEST_F(HelpScreenTest, BasicRules) {
  host.PushKey(KeyOfAscii('x'));
  ShowBasicRules(console);
  // The console is read after the screen has closed, so this also holds that closing leaves the
  // text and its prompt standing; the caller has to draw over them.
  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
╒═════════════════════════════════════════════════════════════════════════════╕
│      Podstawowe zasady korzystania z programu KALIDROX:                     │
│                                                                             │
│      1. Wpisywanie nowych danych, lub ich poprawianie, wymaga najpierw      │
│         ustawienia klawiszami kierunkowymi kursora kwadratowego na wybranej │
│         pozycji i zmiany jego postaci klawiszem D, na kursor kreskowy.      │
│         Wprowadzanie liczby zamyka uderzenie w klawisz ENTER.               │
│                                                                             │
│      2. Zapis liczby jest sprawdzany przez system i w przypadku mylnego     │
│         wpisu dana nie jest przyjmowana. Dopuszczalny jest zapis liczb      │
│         eksponencjalny.                                                     │
│                                                                             │
│      3. Ustawienie kwadratowego kursora na miejscu oznaczonym obok          │
│         odpowiedzi na pytanie "Zestyk ?..."  i uderzenie w klawisz ENTER,   │
│         zmienia stan nastaw programu na przeciwny.                          │
│                                                                             │
│      4. Wybranie opcji "Koniec" klawiszem K, tylko w przypadku poprawnego   │
│         zapisu danych, otwiera kolejne warianty pracy sterowane klawiszami: │
│                D - powrót do wpisywania danych;                             │
│                L - inicjowanie obliczania;                                  │
│                P - drukowanie zapisu z ekranu;                              │
│                K - koniec pracy w danym wariancie programu.                 │
│         Klawisz Esc przerywa wpis danych i przekazuje sterowanie do systemu.│
╘═════════════════════════════════════════════════════════════════════════════╛
Powrót - dowolny klawisz...
)"));
  // A key name drawn in the wrong attribute passes the text picture and fails only here. The b
  // cells cover the title and the names of keys in the text: in row 23 the frame, nine blanks,
  // "Klawisz" and a blank take 18 cells, so Esc is b in columns 19 to 21.
  EXPECT_EQ(AttributePicture(console.Screen()), Picture(R"(
n
nnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
n
n
n
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbb
n
n
n
n
n
n
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbb
n
n
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnb
n
nnnnnnnnnnnnnnnnnb
nnnnnnnnnnnnnnnnnb
nnnnnnnnnnnnnnnnnb
nnnnnnnnnnnnnnnnnb
nnnnnnnnnnnnnnnnnnbbb
n
kkkkkkkkkkkkkkkkkkkkkkkkkkk
)"));
  // The prompt has an attribute of its own, so the screen must set the normal one again before it
  // returns, or the caller's next text would come out like the prompt.
  EXPECT_EQ(console.TextAttr(), AttrNormal);
  EXPECT_EQ(host.KeysLeft(), 0u);
}

TEST_F(HelpScreenTest, AcceptedRanges) {
  host.PushKey(KeyOfAscii('x'));
  ShowAcceptedRanges(console);
  // The upper bound stands left of the lower one, and the relation under the table makes both
  // bounds accepted values. Spellings such as 50e-8 and 0.1e8 are ones the number reader takes;
  // its tests expect 5e-7 and 1e7 for them.
  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
               Zakresy danych akceptowane przez program KALIDROX.

╒══════════════════╤═══════════════════╤═══════════╤════════════╤════════════╕
│ Grupa parametrów │ Oznaczenia danych │ Jednostki │ Kres górny │ Kres dolny │
╞══════════════════╪═══════════════════╪═══════════╪════════════╪════════════╡
│   Geometryczne   │     dA, dB, dC    │     m     │    0.1     │   0.001    │
│                  │     h1, h2, h3 *) │     m     │    0.5     │   0.002    │
├──────────────────┼───────────────────┼───────────┼────────────┼────────────┤
│   Mechaniczne    │         H         │    N/m²   │   50e8     │   0.1e8    │
│                  │         F         │     N     │   3000     │     1      │
├──────────────────┼───────────────────┼───────────┼────────────┼────────────┤
│   Termiczne      │     pA, pB, pC    │    W/mK   │    500     │    10      │
│                  │   eA, eB, eC, eD  │     -     │    0.8     │   0.01     │
│                  │       Tc, Te      │     K     │    500     │    273     │
├──────────────────┼───────────────────┼───────────┼────────────┼────────────┤
│   Elektryczne    │     rA, rB, rC    │    Ωm     │   50e-8    │   1e-8     │
│                  │     αA, αB, αC    │    1/K    │   0.008    │   0.001    │
│                  │     kA, kB, kC    │     -     │     2      │     1      │
│                  │          I        │     A     │    4000    │     1      │
╘══════════════════╧═══════════════════╧═══════════╧════════════╧════════════╛
*) Warunek:  h1 ≤ h2 ≤ h3.
Dla podanych zakresów zachodzi relacja: kres dolny ≤ dana ≤ kres górny.


Powrót - dowolny klawisz...
)"));
  EXPECT_EQ(AttributePicture(console.Screen()), Picture(R"(
nnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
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
kkkkkkkkkkkkkkkkkkkkkkkkkkk
)"));
  EXPECT_EQ(console.TextAttr(), AttrNormal);
  EXPECT_EQ(host.KeysLeft(), 0u);
}

// An arrow closes a help screen at once and leaves its scan code for the
// next read of a character: here the next screen, which closes at once.
TEST_F(HelpScreenTest, AKeyWithoutACharacterClosesAndLeavesItsScanCode) {
  // Down gives the character 0 to the rules screen and its scan code to the ranges screen, so one
  // key closes both. Left stays in the queue, and the two reads at the end get its 0 and its 75.
  host.PushKeys({keys::kDown, keys::kLeft});
  ShowBasicRules(console);
  ShowAcceptedRanges(console);
  EXPECT_EQ(host.KeysLeft(), 1u);
  EXPECT_EQ(ScreenRowText(console.Screen(), 1).find("Zakresy"), 15u);
  EXPECT_EQ(console.ReadKeyChar(), 0);
  EXPECT_EQ(console.ReadKeyChar(), 75);
}

TEST_F(HelpScreenTest, EmissivityTableThrowsAwayKeysPressedInAdvance) {
  // Up is read in two parts, a 0 and a scan code, and both have to be thrown away. A scan code
  // left behind could close the table early, and x would stay in the queue.
  host.PushKeys({KeyOfAscii('1'), keys::kUp});
  // Held back until the screen has emptied the queue; pushed like the other two, x would be thrown
  // away with them and the table would wait for ever more keys.
  host.PushKeyAfterPolls(KeyOfAscii('x'), 1);
  DataSet data = MakeDataSet();
  try {
    ShowEmissivityTable(console, data, "261222");
  } catch (const ScriptExhausted&) {
    FAIL() << "the table waited once more";
  }
  EXPECT_EQ(host.KeysLeft(), 0u);
  EXPECT_EQ(host.CurrentCursorShape(), CursorShape::Hidden);
  EXPECT_EQ(ScreenRowText(console.Screen(), 1).rfind("╒═════════════ ELEMENT A", 0), 0u)
      << "the form is back";
}

TEST_F(HelpScreenTest, EmissivityTable) {
  DataSet data = MakeDataSet();
  // No key is queued, so the wait for one throws and leaves the table on the console. A normal
  // return would draw the form over it, as the test above shows, and no table would be left to
  // compare.
  EXPECT_THROW(ShowEmissivityTable(console, data, "261222"), ScriptExhausted);
  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
    Niektóre dane parametru (eX) promieniowania elementów (X) w stosunku
                 do promieniowania elementu doskonale czarnego.

          ╒═══════╤════════════╤═══════════════╤═════════════════╕
          │ Metal │    Uwagi   │ Wsp. emisyjn. │ Temperatura [K] │
          ╞═══════╪════════════╪═══════════════╪═════════════════╡
          │  Al   │ polerowane │  0.04 ÷ 0.05  │       293       │
          │  Al   │ utlenione  │  0.11 ÷ 0.19  │    473 ÷ 873    │
          │  Cr   │     -      │  0.08 ÷ 0.26  │    373 ÷1273    │
          │  Cu   │ polerowana │  0.023÷ 0.04  │       383       │
          │  Cu   │ utleniona  │     0.63      │       293       │
          │  Mo   │    drut    │  0.096÷ 0.292 │    998 ÷2873    │
          │  Ni   │ polerowany │  0.07 ÷ 0.087 │    498 ÷ 548    │
          │  Ni   │ utleniony  │  0.37 ÷ 0.48  │    473 ÷ 873    │
          │  Pt   │ polerowana │  0.054÷ 0.104 │    498 ÷ 898    │
          │  Fe   │ polerowane │  0.144÷ 0.377 │    698 ÷1293    │
          │  Fe   │ utlenione  │  0.64 ÷ 0.78  │    473 ÷ 873    │
          ╘═══════╧════════════╧═══════════════╧═════════════════╛






  Powrót - dowolny klawisz...
)"));
  // Both heading rows are b from column 1, blanks included, while the other two screens start
  // theirs at the first letter. The prompt is i here and not k, and begins at the second of its
  // two leading blanks.
  EXPECT_EQ(AttributePicture(console.Screen()), Picture(R"(
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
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
niiiiiiiiiiiiiiiiiiiiiiiiiiii
)"));
}

}  // namespace
}  // namespace kalidrox
