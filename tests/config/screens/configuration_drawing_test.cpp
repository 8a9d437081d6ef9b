/*
 * Draws configurations on a Console over a ScriptedHost and compares the resulting screen cells
 * with pictures written out as text. A Geometry becomes a data set through DataWith,
 * AnalyseConfiguration draws it, and TextPicture or AttributePicture reads the cells back from the
 * ScreenBuffer. DrawingTest looks at what surrounds the picture: the cleared area, the attributes,
 * the window and the cursor. PictureTest goes through the catalogue of 17 pictures with and
 * without the contact, and the last test covers input for which the one-element picture has to
 * appear.
 */
#include "config/screens/configuration_drawing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "config/geometry.h"
#include "config/screens/picture_13.h"
#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "support/screen_picture.h"

namespace kalidrox {
namespace {

using support::AttributePicture;
using support::DataWith;
using support::Geometry;
using support::Picture;
using support::TextPicture;

// Cells 46-76 of rows 2-14, where the 13 lines of a picture stand.
std::string DrawnPicture(const ScreenBuffer& screen) { return TextPicture(screen, 46, 2, 76, 14); }

// Line 7 of a picture, on row 8.
std::string CentreLine(const ScreenBuffer& screen) { return TextPicture(screen, 46, 8, 76, 8); }

// A new fixture is built for each test, so the shading below is fresh every time and no test sees
// the drawing or the window that another one left.
class DrawingTest : public testing::Test {
 protected:
  // The members are already constructed when this body runs, so the console can be written to at
  // once.
  DrawingTest() {
    // A data screen stand-in: every cell shaded, so that what the drawing
    // clears and what it leaves can be seen.
    console.SetWindow(1, 1, kScreenColumns, kScreenRows);
    // Inverse is an attribute the drawing is not expected to leave anywhere, so an untouched cell
    // is recognised by its attribute as well as by its character.
    console.Set(AttrInverse);
    // With 80 columns and 25 rows this fills 1999 cells, all but the bottom right one.
    console.WriteRepeated(U'░'_pc, kScreenColumns * kScreenRows - 1);
    // The last cell is set in place, so the fill does not have to carry the cursor past the end of
    // the window.
    console.WriteCellInPlace(U'░'_pc, AttrInverse);
    // The cursor starts in the top left corner, far from where the drawing is to leave it; a
    // drawing that forgot to place it would be noticed.
    console.MoveTo(1, 1);
    // Without this the inverse attribute of the shading would still be in force when the drawing
    // starts. Drawn in PictureTest starts from the normal attribute too.
    console.Set(AttrNormal);
  }

  // Has to stand before the console: members are constructed in the order of their declaration,
  // and the console is built on this host. They are destroyed in the reverse order, so the host
  // also outlives the console.
  ScriptedHost host;
  Console console{host};
};

// One geometry is enough here, three equal diameters with the contact, which is picture 6 of the
// catalogue below. What is tested is the surroundings, which PictureTest does not look at because
// it starts without shading.
TEST_F(DrawingTest, ClearsTheSchematicAreaAndDrawsInBrightKeepingTheTitleRow) {
  AnalyseConfiguration(console, DataWith({0.02, 0.02, 0.02, 0.01, 0.02, 0.03}, ContactMode::TAK));

  // Row 1 keeps its shading over the full width. Rows 2 to 14 are shaded up to column 41, then
  // blank in columns 42 to 45, and the picture takes 46 to 76. Row 15 is cleared but has no
  // picture, so its line ends after the shading. Rows 16 to 25 are untouched. The expected lines
  // stop at the last thing to be seen, so the cleared cells to the right are not written out.
  EXPECT_EQ(TextPicture(console.Screen()), Picture(R"(
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ╓────────────┤ │ ├────────────╖
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ║┌───────────│ │ │───────────┐║
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ║│           │ ∙ │           │║
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ║│           ├─┼─┤           │║
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ║│           │ ∙ │           │║
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ║│           ├─┼─┤           │║
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ╫┤   A_______├───┤           ├╫
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ║│           ├─┼─┤           │║
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ║│   B───────│ ∙ │           │║
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ║│           ├─┼─┤           │║
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ║│   C───────│ ∙ │           │║
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ║└───────────│ │ │───────────┘║
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░    ╙────────────┤ │ ├────────────╜
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
)"));
  // The letters stand for the attributes: i for the inverse shading, n for normal, b for bright.
  // The 31 columns of the picture are bright throughout, blanks between the lines included, while
  // the four cleared columns to the left of it are normal. Row 15 again ends after column 41,
  // although the cells beyond it are cleared.
  EXPECT_EQ(AttributePicture(console.Screen()), Picture(R"(
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiinnnnbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii
)"));
  // Bright must not stay in force after the drawing, or whatever is written next would come out
  // bright as well.
  EXPECT_EQ(console.TextAttr(), AttrNormal);
}

// The window is tested through its effects: text is written at window positions and then looked up
// at screen positions, which count from the top left corner of the screen.
TEST_F(DrawingTest, LeavesTheWindowOnTheRightAndTheCursorUnderThePicture) {
  AnalyseConfiguration(console, DataWith({0.02, 0.02, 0.02, 0.01, 0.02, 0.03}, ContactMode::NIE));

  // The cursor stands at column 46 of row 15, the window's bottom row.
  console.Write("X"_pc);
  // In the window's own coordinates this is column 1 of row 14, since the window begins at column
  // 46 and row 2.
  EXPECT_EQ(console.Screen().At(46, 15).character, 'X');
  // The window's corners are (46,2) and (80,15): places beyond them are
  // ignored.
  console.MoveTo(35, 14);
  // One column too far, then one row too far; the cursor has to stay where the valid move before
  // them put it.
  console.MoveTo(36, 14);
  console.MoveTo(35, 15);
  console.WriteCellInPlace('Z', AttrNormal);
  // Window position (35,14) is screen column 46 + 35 - 1 = 80 and row 2 + 14 - 1 = 15, the bottom
  // right corner of the window.
  EXPECT_EQ(console.Screen().At(80, 15).character, 'Z');
  console.MoveTo(1, 1);
  console.Write("Y"_pc);
  // The upper left corner: window position (1,1) is the first cell of the picture's frame, which
  // the Y overwrites.
  EXPECT_EQ(console.Screen().At(46, 2).character, 'Y');
  EXPECT_TRUE(host.CursorShapes().empty()) << "the cursor shape is left alone";
}

// One entry of the catalogue. The expected text is given in full for the drawing with the contact;
// for the one without it a single line is enough, because the test requires the other rows to be
// equal.
struct PictureCase {
  // Serves as a label in the test output. The drawing gets the geometry alone and has to find the
  // number by itself, so a wrong number here would not make a test fail.
  int picture;
  // In cases 1 to 13 the dimensions are always 0.01, 0.02 and 0.03, so all three elements have a
  // length and the order of the diameters alone selects the picture. In case 4, for example, 0.03,
  // 0.02, 0.01 makes A the widest box in the middle and C the narrowest.
  Geometry geometry;
  // The raw strings open with a line break that is not a line of the picture; Picture brings them
  // into the form that TextPicture returns.
  const char* withContact;           // the 13 lines
  // The contact shows in the middle line as a closed bar, and without it the element is open with
  // a dot in it. The leader from A changes from underscores to a drawn line as well. Where
  // elements are merged, the label gains a half sign: case 14 has "A≡B" with the contact and
  // "½A≡B" without it.
  const char* centreWithoutContact;  // line 7 without the contact
};

// GoogleTest prints a parameter with this operator, which it finds because it stands in the
// namespace of the type. The number alone keeps the output short, where the whole entry would
// print thirteen lines or more.
std::ostream& operator<<(std::ostream& out, const PictureCase& c) {
  return out << "picture " << c.picture;
}

class PictureTest : public testing::TestWithParam<PictureCase> {
 protected:
  // Each call has a host and a console of its own, so the second drawing cannot profit from cells
  // that the first one left. The screen is returned by value because the console it belongs to
  // ends with the call.
  ScreenBuffer Drawn(ContactMode contact) {
    ScriptedHost host;
    Console console(host);
    // Nothing is shaded here, unlike in DrawingTest, since the comparisons read the picture and
    // not what it leaves around it.
    console.Set(AttrNormal);
    // DataWith sets the six values of the geometry and the contact and leaves all other values 0,
    // so a picture can follow from nothing else.
    AnalyseConfiguration(console, DataWith(GetParam().geometry, contact));
    return console.Screen();
  }
};

// Both drawings come from the same geometry, so the contact is the only thing that can make them
// differ. Texts are compared, not attributes.
TEST_P(PictureTest, IsDrawnWithTheContactAndWithoutItOnlyLineSevenDiffers) {
  const ScreenBuffer withContact = Drawn(ContactMode::TAK);
  const ScreenBuffer withoutContact = Drawn(ContactMode::NIE);

  // This fixes all 13 lines with the contact. The loop below then carries them over to the drawing
  // without it, so the two checks together cover both pictures in full.
  EXPECT_EQ(DrawnPicture(withContact), Picture(GetParam().withContact));
  EXPECT_EQ(CentreLine(withoutContact), Picture(GetParam().centreWithoutContact));
  // Goes over the whole screen and not just rows 2 to 14, so a stray character outside the picture
  // that depends on the contact would be found too. Rows count from 1.
  for (int row = 1; row <= kScreenRows; ++row) {
    if (row == 8) continue;
    EXPECT_EQ(ScreenRowText(withoutContact, row), ScreenRowText(withContact, row)) << row;
  }
}

// One data set for each picture; the lines as they are drawn.
const PictureCase kPictureCases[] = {
    {1,
     {0.02, 0.02, 0.01, 0.01, 0.02, 0.03},
     R"(
╓────────────┤ │ ├────────────╖
║┌───────────│ │ │───────────┐║
║│           │ ∙ │           │║
║│        ┌──┴─┼─┴──┐        │║
║│        │    ∙    │        │║
║│        ├────┼────┤        │║
╫┤   A____├─────────┤        ├╫
║│        ├────┼────┤        │║
║│   B────│    ∙    │        │║
║│        └──┬─┼─┬──┘        │║
║│   C───────│ ∙ │           │║
║└───────────│ │ │───────────┘║
╙────────────┤ │ ├────────────╜
)",
     "╫┤   A────│    ∙    │        ├╫"},
    {2,
     {0.02, 0.03, 0.01, 0.01, 0.02, 0.03},
     R"(
╓────────────┤ │ ├────────────╖
║┌───────────│ │ │───────────┐║
║│           │ ∙ │           │║
║│        ┌──┴─┼─┴──┐        │║
║│        │    ∙    │        │║
║│        └┬───┼───┬┘        │║
╫┤   A_____├───────┤         ├╫
║│        ┌┴───┼───┴┐        │║
║│   B────│    ∙    │        │║
║│        └──┬─┼─┬──┘        │║
║│   C───────│ ∙ │           │║
║└───────────│ │ │───────────┘║
╙────────────┤ │ ├────────────╜
)",
     "╫┤   A─────│   ∙   │         ├╫"},
    {3,
     {0.02, 0.03, 0.02, 0.01, 0.02, 0.03},
     R"(
╓────────────┤ │ ├────────────╖
║┌───────────│ │ │───────────┐║
║│           │ ∙ │           │║
║│        ┌──┴─┼─┴──┐        │║
║│        │    ∙    │        │║
║│        └──┬─┼─┬──┘        │║
╫┤   A_______├───┤           ├╫
║│        ┌──┴─┼─┴──┐        │║
║│   B────│    ∙    │        │║
║│        └──┬─┼─┬──┘        │║
║│   C───────│ ∙ │           │║
║└───────────│ │ │───────────┘║
╙────────────┤ │ ├────────────╜
)",
     "╫┤   A───────│ ∙ │           ├╫"},
    {4,
     {0.03, 0.02, 0.01, 0.01, 0.02, 0.03},
     R"(
╓────────────┤ │ ├────────────╖
║┌───────────│ │ │───────────┐║
║│           │ ∙ │           │║
║│        ┌──┴─┼─┴──┐        │║
║│        │    ∙    │        │║
║│      ┌─┴────┼────┴─┐      │║
╫┤   A__├─────────────┤      ├╫
║│      └─┬────┼────┬─┘      │║
║│   B────│    ∙    │        │║
║│        └──┬─┼─┬──┘        │║
║│   C───────│ ∙ │           │║
║└───────────│ │ │───────────┘║
╙────────────┤ │ ├────────────╜
)",
     "╫┤   A──│      ∙      │      ├╫"},
    {5,
     {0.01, 0.03, 0.02, 0.01, 0.02, 0.03},
     R"(
╓────────────┤ │ ├────────────╖
║┌───────────│ │ │───────────┐║
║│           │ ∙ │           │║
║│        ┌──┴─┼─┴──┐        │║
║│        │    ∙    │        │║
║│        └───┬┼┬───┘        │║
╫┤   A________├─┤            ├╫
║│        ┌───┴┼┴───┐        │║
║│   B────│    ∙    │        │║
║│        └──┬─┼─┬──┘        │║
║│   C───────│ ∙ │           │║
║└───────────│ │ │───────────┘║
╙────────────┤ │ ├────────────╜
)",
     "╫┤   A────────│∙│            ├╫"},
    {6,
     {0.02, 0.02, 0.02, 0.01, 0.02, 0.03},
     R"(
╓────────────┤ │ ├────────────╖
║┌───────────│ │ │───────────┐║
║│           │ ∙ │           │║
║│           ├─┼─┤           │║
║│           │ ∙ │           │║
║│           ├─┼─┤           │║
╫┤   A_______├───┤           ├╫
║│           ├─┼─┤           │║
║│   B───────│ ∙ │           │║
║│           ├─┼─┤           │║
║│   C───────│ ∙ │           │║
║└───────────│ │ │───────────┘║
╙────────────┤ │ ├────────────╜
)",
     "╫┤   A───────│ ∙ │           ├╫"},
    {7,
     {0.03, 0.02, 0.02, 0.01, 0.02, 0.03},
     R"(
╓────────────┤ │ ├────────────╖
║┌───────────│ │ │───────────┐║
║│           │ ∙ │           │║
║│           ├─┼─┤           │║
║│           │ ∙ │           │║
║│        ┌──┴─┼─┴──┐        │║
╫┤   A____├─────────┤        ├╫
║│        └──┬─┼─┬──┘        │║
║│   B───────│ ∙ │           │║
║│           ├─┼─┤           │║
║│   C───────│ ∙ │           │║
║└───────────│ │ │───────────┘║
╙────────────┤ │ ├────────────╜
)",
     "╫┤   A────│    ∙    │        ├╫"},
    {8,
     {0.01, 0.02, 0.02, 0.01, 0.02, 0.03},
     R"(
╓────────────┤ │ ├────────────╖
║┌───────────│ │ │───────────┐║
║│           │ ∙ │           │║
║│           ├─┼─┤           │║
║│           │ ∙ │           │║
║│           └┬┼┬┘           │║
╫┤   A________├─┤            ├╫
║│           ┌┴┼┴┐           │║
║│   B───────│ ∙ │           │║
║│           ├─┼─┤           │║
║│   C───────│ ∙ │           │║
║└───────────│ │ │───────────┘║
╙────────────┤ │ ├────────────╜
)",
     "╫┤   A────────│∙│            ├╫"},
    {9,
     {0.02, 0.02, 0.03, 0.01, 0.02, 0.03},
     R"(
╓────────────┤ │ ├────────────╖
║┌───────────│ │ │───────────┐║
║│           │ ∙ │           │║
║│           └┬┼┬┘           │║
║│            │∙│            │║
║│            ├┼┤            │║
╫┤   A________├─┤            ├╫
║│            ├┼┤            │║
║│   B────────│∙│            │║
║│           ┌┴┼┴┐           │║
║│   C───────│ ∙ │           │║
║└───────────│ │ │───────────┘║
╙────────────┤ │ ├────────────╜
)",
     "╫┤   A────────│∙│            ├╫"},
    {10,
     {0.02, 0.01, 0.03, 0.01, 0.02, 0.03},
     R"(
╓──────────┤   │   ├──────────╖
║┌─────────│   │   │─────────┐║
║│         │   ∙   │         │║
║│         └──┬┼┬──┘         │║
║│            │∙│            │║
║│           ┌┴┼┴┐           │║
╫┤   A_______├───┤           ├╫
║│           └┬┼┬┘           │║
║│   B────────│∙│            │║
║│         ┌──┴┼┴──┐         │║
║│   C─────│   ∙   │         │║
║└─────────│   │   │─────────┘║
╙──────────┤   │   ├──────────╜
)",
     "╫┤   A───────│ ∙ │           ├╫"},
    {11,
     {0.02, 0.01, 0.02, 0.01, 0.02, 0.03},
     R"(
╓──────────┤   │   ├──────────╖
║┌─────────│   │   │─────────┐║
║│         │   ∙   │         │║
║│         └──┬┼┬──┘         │║
║│            │∙│            │║
║│         ┌──┴┼┴──┐         │║
╫┤   A_____├───────┤         ├╫
║│         └──┬┼┬──┘         │║
║│   B────────│∙│            │║
║│         ┌──┴┼┴──┐         │║
║│   C─────│   ∙   │         │║
║└─────────│   │   │─────────┘║
╙──────────┤   │   ├──────────╜
)",
     "╫┤   A─────│   ∙   │         ├╫"},
    {12,
     {0.01, 0.02, 0.03, 0.01, 0.02, 0.03},
     R"(
╓──────────┤   │   ├──────────╖
║┌─────────│   │   │─────────┐║
║│         │   ∙   │         │║
║│         └┬──┼──┬┘         │║
║│          │  ∙  │          │║
║│          └─┬┼┬─┘          │║
╫┤   A________├─┤            ├╫
║│          ┌─┴┼┴─┐          │║
║│   B──────│  ∙  │          │║
║│         ┌┴──┼──┴┐         │║
║│   C─────│   ∙   │         │║
║└─────────│   │   │─────────┘║
╙──────────┤   │   ├──────────╜
)",
     "╫┤   A────────│∙│            ├╫"},
    {13,
     {0.03, 0.01, 0.02, 0.01, 0.02, 0.03},
     support::kPicture13WithContact,
     "╫┤   A────│    ∙    │        ├╫"},
    {14,
     {0.02, 0.04, 0.03, 0.02, 0.02, 0.05},
     R"(
╓──────────┤   │   ├──────────╖
║┌─────────│   │   │─────────┐║
║│         │   ∙   │         │║
║│         │   │   │         │║
║│      ┌──┴───────┴──┐      │║
║│      │      │      │      │║
╫┤   A__├─────────────┤  A≡B ├╫
║│      │      │      │      │║
║│      └──┬───────┬──┘      │║
║│   C─────│   │   │         │║
║│         │   ∙   │         │║
║└─────────│   │   │─────────┘║
╙──────────┤   │   ├──────────╜
)",
     "╫┤   A──│      ∙      │ ½A≡B ├╫"},
    {15,
     {0.04, 0.02, 0.04, 0.01, 0.03, 0.03},
     R"(
╓──────────┤   │   ├──────────╖
║┌─────────│   │   │─────────┐║
║│         │   ∙   │         │║
║│         │   │   │         │║
║│         │   ∙   │         │║
║│         ├───┼───┤         │║
╫┤   A_____├───────┤   A≡B   ├╫
║│         ├───┼───┤         │║
║│         │   ∙   │         │║
║│   C─────│   │   │         │║
║│         │   ∙   │         │║
║└─────────│   │   │─────────┘║
╙──────────┤   │   ├──────────╜
)",
     "╫┤   A─────│   ∙   │  ½A≡B   ├╫"},
    {16,
     {0.02, 0.04, 0.05, 0.02, 0.02, 0.05},
     R"(
╓──────────┤   │   ├──────────╖
║┌─────────│   │   │─────────┐║
║│         │   ∙   │         │║
║│         │   │   │         │║
║│         │   ∙   │         │║
║│         └─┬─┼─┬─┘         │║
╫┤   A_______├───┤     A≡B   ├╫
║│         ┌─┴─┼─┴─┐         │║
║│         │   ∙   │         │║
║│   C─────│   │   │         │║
║│         │   ∙   │         │║
║└─────────│   │   │─────────┘║
╙──────────┤   │   ├──────────╜
)",
     "╫┤   A───────│ ∙ │    ½A≡B   ├╫"},
    {17,
     {0.05, 0.01, 0.09, 0.03, 0.03, 0.03},
     R"(
╓──────────┤   │   ├──────────╖
║┌─────────│   │   │─────────┐║
║│         │   ∙   │         │║
║│         │   │   │         │║
║│         │   ∙   │         │║
║│         │   │   │         │║
╫┤   A_____├───────┤  A≡B≡C  ├╫
║│         │   │   │         │║
║│         │   ∙   │         │║
║│         │   │   │         │║
║│         │   ∙   │         │║
║└─────────│   │   │─────────┘║
╙──────────┤   │   ├──────────╜
)",
     "╫┤   A─────│   ∙   │ ½A≡B≡C  ├╫"},
};
// Cases 14 to 17 are the ones with merged elements. In 14, h1 and h2 are both 0.02, so B has no
// length, and dC = 0.03 is less than the larger of dA and dB, 0.04. In 15, h2 and h3 are equal, so
// C has no length, and dC = 0.04 equals the larger one. In 16, dC = 0.05 exceeds 0.04. In 17 all
// three dimensions are 0.03, one element is left and the diameters do not count.
INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureTest, testing::ValuesIn(kPictureCases));

// Geometry the classifier does not expect, and picture numbers outside the
// catalogue, draw picture 17 (one element) instead of reading past a table.
TEST(DrawingOutsideThePreconditionTest, TakesTheOneElementPicture) {
  // The lines of case 17 with the middle one in its form without the contact, since everything in
  // this test is drawn with ContactMode::NIE.
  const std::string onePicture = Picture(R"(
╓──────────┤   │   ├──────────╖
║┌─────────│   │   │─────────┐║
║│         │   ∙   │         │║
║│         │   │   │         │║
║│         │   ∙   │         │║
║│         │   │   │         │║
╫┤   A─────│   ∙   │ ½A≡B≡C  ├╫
║│         │   │   │         │║
║│         │   ∙   │         │║
║│         │   │   │         │║
║│         │   ∙   │         │║
║└─────────│   │   │─────────┘║
╙──────────┤   │   ├──────────╜
)");
  const Geometry outOfOrder{0.02, 0.02, 0.01, 0.03, 0.02, 0.04};
  const Geometry diameterMissing{0.02, 0, 0.01, 0.01, 0.02, 0.03};
  for (const Geometry& geometry : {outOfOrder, diameterMissing}) {
    ScriptedHost host;
    Console console(host);
    AnalyseConfiguration(console, DataWith(geometry, ContactMode::NIE));
    EXPECT_EQ(DrawnPicture(console.Screen()), onePicture);
  }
  // The numbers of the catalogue run from 1 to 17, so 0 and 18 are the nearest ones outside it on
  // either side; -1 and 1000 lie further off.
  for (int picture : {0, -1, 18, 1000}) {
    ScriptedHost host;
    Console console(host);
    // The variant is handed over directly, without a classification, because that is how a number
    // outside the catalogue can be given. The length class stays 3, so the one-element picture
    // must follow from the number and not from the class.
    DrawConfiguration(console, ConfigurationVariant{3, picture, ContactMode::NIE});
    // The number is added to the message, as the loop would otherwise not show which of the four
    // failed.
    EXPECT_EQ(DrawnPicture(console.Screen()), onePicture) << picture;
  }
}

}  // namespace
}  // namespace kalidrox
