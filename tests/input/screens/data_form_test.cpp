// The data form drawn from the data set in both contact modes.

#include "input/screens/data_form.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scripted_host.h"
#include "support/screen_picture.h"

namespace kalidrox {
namespace {

using support::AttributePicture;
using support::Picture;
using support::TextPicture;

// The form's attributes in both contact modes, whatever the texts: the
// schematic in bright, the title and the date inverse, the status bar's
// key letters blinking.
const std::string kFormAttributes = Picture(R"(
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnniiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
n
n
n
n
n
n
n
n
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnniiiiiiiiii
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnKnnnnnnnKnnnnnnK
)");

// Draws the form on a scripted host. Draw takes data as it stands at the moment of the call, so a
// test changes data first, and a second Draw paints over the picture the first one left.
class DataFormTest : public testing::Test {
 protected:
  // The console starts in AttrNormal, the attribute that the cursor test expects to find in force
  // again after a Draw.
  DataFormTest() { console.Set(AttrNormal); }

  // The date is a fixed text, so the pictures can hold it literally in the cell beside the contact
  // switch.
  void Draw() { DrawDataForm(console, data, "261222"); }

  // The host stands before the console because members are built in the order of declaration and
  // the console is constructed from the host; on the way out the console goes first.
  ScriptedHost host;
  Console console{host};
  DataSet data = MakeDataSet();
};

// A new data set comes with a contact and without texts, so this picture shows the bare labels. In
// the left column a label ends at column 22, the entry takes columns 23 to 38 and the border
// stands at 39; in the right column the entry takes 64 to 79 and the border stands at 80.
TEST_F(DataFormTest, EmptyFormWithAContact) {
  Draw();
  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
╒═════════════ ELEMENT A ═════════════╕                  D A N E
│ Srednica w [m]   dA=                │      ╓────────────┤ │ ├────────────╖
│ Wymiar  A  [m]   h1=                │      ║┌───────────│ │ │───────────┐║
│ Rezystywn.[Ωm]   rA=                │      ║│           │ ∙C│           │║
│ Przew.cp.[W/mK]  pA=                │      ║│        ┌──┴─┼─┴──┐        │║
│ Twrd.Brin.[N/m²] H =                │      ║│     │  │    ∙B   │       E│║
│ Wsp.emisyjn.     eA=                │      ║│     h1 ├────┼────┤       K│║
│ Wsp.temp.[1/K]   αA=                │    ┼─╫┤  ┼──┼──╞═════════╡>A     R├╫■<Te
│ Wsp.naskórkow.   kA=                │    │ ║│  │  ┼──├────┼────┤       A│║
╞═════════════ ELEMENT B ═════════════╡    │ ║│  h2    │    ∙B   │       N│║
│ Srednica w [m]   dB=                │    │ ║│  ┼─────└──┬─┼─┬──┘        │║
│ Wymiar A+B  [m]  h2=                │    h3║│           │ ∙C│           │║
│ Rezystywn.[Ωm]   rB=                │    │ ║└───────────│ │ │───────────┘║
│ Przew.cp.[W/mK]  pB=                │    │ ╙────────────┤ │ ├────────────╜
│ Wsp.emisyjn.     eB=                │    ┼──────────────┼─■<Tc - pomiar temp.
│ Wsp.temp.[1/K]   αB=                │  ╒════════ WARUNKI PRACY TORU ═════════╕
│ Wsp.naskórkow.   kB=                │  │ Temp.toru  [K]   Tc=                │
╞═════════════ ELEMENT C ═════════════╡  │ Temp.ekranu [K]  Te=                │
│ Srednica w [m]   dC=                │  │ Prad toru [A]    I =                │
│ Rezystywn.[Ωm]   rC=                │  │ Wymiar  A+B+C[m] h3=                │
│ Przew.cp.[W/mK]  pC=                │  │ Docisk styk.[N]  F =                │
│ Wsp.emisyjn.     eC=                │  │ Wsp.emis.ekranu  eE=                │
│ Wsp.temp.[1/K]   αC=                │  ╞══════════════════════════╤══════════╡
│ Wsp.naskórkow.   kC=                │  │  Zestyk ?......[TAK]■    │ 261222   │
╘═════════════════════════════════════╛  ╘╡ Dana    Pomoc  Koniec ╞═╧══════════╛
)"));
  // The text picture holds characters without their attributes, so these are compared on their
  // own. Both contact modes use the same constant, which pins that neither the shading nor the
  // filled entries change an attribute.
  EXPECT_EQ(AttributePicture(console.Screen()), kFormAttributes);
}

// Sixteen characters fill an entry up to the border without touching it;
// without a contact H and F are shaded whatever their texts, and the
// dimensions are measured from the middle of A.
TEST_F(DataFormTest, FullTextsWithoutAContact) {
  data.contact = ContactMode::NIE;
  // Fields are numbered from 1. The contact switch comes after the last of them as a place of its
  // own and has no text to fill.
  for (int number = 1; number <= kFieldCount; ++number) {
    // H and F get a text as well, so their shading in the picture shows that a stored text is
    // hidden, not that there was none. Sixteen characters from column 23 end at 38, one short of
    // the border.
    data.Field(number).text = "1234567890123456";
  }
  Draw();
  // Compared with the form for a contact, the labels of h1, h2 and h3 gain the ½, the switch reads
  // NIE, and H and F show a blank followed by fifteen shaded cells.
  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
╒═════════════ ELEMENT A ═════════════╕                  D A N E
│ Srednica w [m]   dA=1234567890123456│      ╓────────────┤ │ ├────────────╖
│ Wymiar  ½A  [m]  h1=1234567890123456│      ║┌───────────│ │ │───────────┐║
│ Rezystywn.[Ωm]   rA=1234567890123456│      ║│           │ ∙C│           │║
│ Przew.cp.[W/mK]  pA=1234567890123456│      ║│        ┌──┴─┼─┴──┐        │║
│ Twrd.Brin.[N/m²] H = ░░░░░░░░░░░░░░░│      ║│     │  │    ∙B   │       E│║
│ Wsp.emisyjn.     eA=1234567890123456│      ║│     h1 ├────┼────┤       K│║
│ Wsp.temp.[1/K]   αA=1234567890123456│    ┼─╫┤  ┼──┼──╞═════════╡>A     R├╫■<Te
│ Wsp.naskórkow.   kA=1234567890123456│    │ ║│  │  ┼──├────┼────┤       A│║
╞═════════════ ELEMENT B ═════════════╡    │ ║│  h2    │    ∙B   │       N│║
│ Srednica w [m]   dB=1234567890123456│    │ ║│  ┼─────└──┬─┼─┬──┘        │║
│ Wymiar ½A+B [m]  h2=1234567890123456│    h3║│           │ ∙C│           │║
│ Rezystywn.[Ωm]   rB=1234567890123456│    │ ║└───────────│ │ │───────────┘║
│ Przew.cp.[W/mK]  pB=1234567890123456│    │ ╙────────────┤ │ ├────────────╜
│ Wsp.emisyjn.     eB=1234567890123456│    ┼──────────────┼─■<Tc - pomiar temp.
│ Wsp.temp.[1/K]   αB=1234567890123456│  ╒════════ WARUNKI PRACY TORU ═════════╕
│ Wsp.naskórkow.   kB=1234567890123456│  │ Temp.toru  [K]   Tc=1234567890123456│
╞═════════════ ELEMENT C ═════════════╡  │ Temp.ekranu [K]  Te=1234567890123456│
│ Srednica w [m]   dC=1234567890123456│  │ Prad toru [A]    I =1234567890123456│
│ Rezystywn.[Ωm]   rC=1234567890123456│  │ Wymiar ½A+B+C[m] h3=1234567890123456│
│ Przew.cp.[W/mK]  pC=1234567890123456│  │ Docisk styk.[N]  F = ░░░░░░░░░░░░░░░│
│ Wsp.emisyjn.     eC=1234567890123456│  │ Wsp.emis.ekranu  eE=1234567890123456│
│ Wsp.temp.[1/K]   αC=1234567890123456│  ╞══════════════════════════╤══════════╡
│ Wsp.naskórkow.   kC=1234567890123456│  │  Zestyk ?......[NIE]■    │ 261222   │
╘═════════════════════════════════════╛  ╘╡ Dana    Pomoc  Koniec ╞═╧══════════╛
)"));
  EXPECT_EQ(AttributePicture(console.Screen()), kFormAttributes);
}

// Drawing without a contact must leave the texts of H and F in the data set, since the user may
// flip the switch back and expects to find them.
TEST_F(DataFormTest, SwitchingBackToAContactShowsTheTextsOfHAndF) {
  data.contact = ContactMode::NIE;
  data.Field(field::H).text = "1e9";
  data.Field(field::F).text = "2000";
  Draw();
  data.contact = ContactMode::TAK;
  // The second Draw lands on a screen that still holds the shading, so it has to overwrite the
  // full width of both entries.
  Draw();
  const std::string picture = TextPicture(console.Screen());
  // The searched text runs up to the closing border: 1e9 and thirteen blanks make the sixteen
  // cells of the entry. A shaded cell left over from the first Draw would break the match.
  EXPECT_NE(picture.find("│ Twrd.Brin.[N/m²] H =1e9             │"), std::string::npos);
  EXPECT_NE(picture.find("│ Docisk styk.[N]  F =2000            │"), std::string::npos);
}

// The console is first put into a state that does not suit the form: a window one row high and 22
// columns wide, with the cursor somewhere inside it. A Draw that trusted the window it finds would
// put the form in the wrong cells.
TEST_F(DataFormTest, LeavesTheWholeScreenAndTheCursorAtPlaceOneInItsShape) {
  console.SetCursorShape(CursorShape::Block);
  console.SetWindow(44, 25, 65, 25);
  console.MoveTo(5, 1);
  Draw();
  // Column 23 of row 2 is the first cell of the dA entry, which is place 1. The editor tests rely
  // on the same spot.
  EXPECT_EQ(console.CursorColumn(), 23);
  EXPECT_EQ(console.CursorRow(), 2);
  EXPECT_EQ(console.TextAttr(), AttrNormal);
  // The shape set before the call must come out unchanged; choosing it is left to the caller.
  EXPECT_EQ(console.CursorShapeInForce(), CursorShape::Block);
  // The window is the whole screen again: (80,25) is reachable.
  console.MoveTo(80, 25);
  // Column 80 tells the two windows apart, because the narrow one had 22 columns.
  EXPECT_EQ(console.CursorColumn(), 80);
}

}  // namespace
}  // namespace kalidrox
