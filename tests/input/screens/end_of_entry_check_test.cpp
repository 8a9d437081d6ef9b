// K in the field editor: the check of the whole data set, its messages and
// the help it offers.

#include <gtest/gtest.h>

#include "input/screens/editor_fixture.h"
#include "support/screen_picture.h"

namespace kalidrox::support {
namespace {

// The base for checks that start from a complete data set, so that each test spoils only the
// entries it is about and any message can be traced to them.
class EndOfEntryCheckTest : public EditorTest {
 protected:
  EndOfEntryCheckTest() { FillWorkedExample(); }

  // Takes the recorded moment rather than the live console, because a message shown during a delay
  // may be gone by the time the run stops.
  std::string BottomLine(const ShownScreen& moment) const {
    return Cells(moment.screen, 1, 25, 36);
  }
};

TEST_F(EndOfEntryCheckTest, AFreshFormIsIncompleteAndOffersHelpWithTheScreenEmissivity) {
  // Undoes what the constructor filled in, so here all the entries are missing at once.
  ResetDataSet(data);
  Keys({KeyOfAscii('K')});
  EXPECT_FALSE(Edit());
  EXPECT_EQ(host.Delays(), std::vector<int>{1200});
  EXPECT_EQ(BottomLine(host.SeenAtDelays()[0]), "╘   Brakuje danych !   ═════════════");
  EXPECT_EQ(host.SeenAtDelays()[0].shape, CursorShape::Hidden);
  EXPECT_EQ(host.Bells().size(), 1u);
  // The script ends here, so the last recorded wait is the question itself. The delay before it
  // showed the message, and the offer replaces that on the same bottom line.
  EXPECT_EQ(BottomLine(Waiting()), "╘ Pomóc w doborze danych ?..(T/N) ══");
  EXPECT_EQ(Waiting().shape, CursorShape::Hidden);
  // Edit starts the editor again from the drawn form, so K has to be pressed again to reach the
  // question. The x and ENTER are no answers and leave it standing; only the N closes it.
  Keys({KeyOfAscii('K'), KeyOfAscii('x'), keys::kEnter, KeyOfAscii('N')});
  EXPECT_FALSE(Edit());
  // With nothing entered, the check points at eE, the last of the numbered fields, and not at the
  // first gap.
  EXPECT_TRUE(AtPlace(Waiting(), field::eE));
  EXPECT_EQ(Waiting().shape, CursorShape::Block);
  // The first wait shows the untouched form, so this comparison proves that the offer was wiped
  // from the whole bottom row.
  EXPECT_EQ(Cells(Waiting().screen, 1, 25, 80), Cells(host.SeenAtKeyWaits()[0].screen, 1, 25, 80));
}

// What follows "   Brakuje danych !   " depends on the field the check
// stopped at: the material table for the fields the program has always
// listed, the skin-effect hint for k, the emissivity table for e.
TEST_F(EndOfEntryCheckTest, EachMissingFieldGetsItsOffer) {
  // A missing h2 or h3 reads as 0, out of order with h1: the ranges
  // screen follows, and the check points at h3.
  enum Offer { None, MaterialTable, SkinEffect, Emissivity, Ranges };
  // Indexed by field number less one: the sixth value belongs to field 6, which gets the
  // emissivity offer. The order must follow the field numbers, or a failure would be reported
  // against the wrong field.
  const Offer offers[kFieldCount] = {
      None,          None,          MaterialTable, MaterialTable, MaterialTable, Emissivity,
      MaterialTable, SkinEffect,    MaterialTable, Ranges,        MaterialTable, MaterialTable,
      Emissivity,    MaterialTable, SkinEffect,    MaterialTable, MaterialTable, MaterialTable,
      Emissivity,    MaterialTable, SkinEffect,    None,          None,          None,
      Ranges,        None,          Emissivity};
  for (int number = 1; number <= kFieldCount; ++number) {
    // A host, console and copy of the data for each field keep the recorded waits and delays
    // apart, and leave the other entries complete in the next round.
    ScriptedHost watching;
    Console screen(watching);
    screen.Set(AttrNormal);
    DataSet incomplete = data;
    incomplete.Field(number).text.clear();
    watching.PushKey(KeyOfAscii('k'));
    DrawDataForm(screen, incomplete, "261222");
    // The only scripted key is k, so the editor must run out of keys at whatever follows the
    // check. That last wait is what the switch below examines.
    EXPECT_THROW(EditDataSet(screen, incomplete, "261222"), ScriptExhausted);
    const ShownScreen& next = watching.SeenAtKeyWaits().back();
    const std::string bottom = Cells(next.screen, 1, 25, 36);
    switch (offers[number - 1]) {
      // No offer means a single message delay, after which the cursor is already on the empty
      // field.
      case None:
        EXPECT_TRUE(AtPlace(next, number)) << number;
        EXPECT_EQ(watching.Delays(), std::vector<int>{1200}) << number;
        break;
      case MaterialTable:
        EXPECT_EQ(bottom, "╘ Tablica danych ?..(T/N) ══════════") << number;
        break;
      // The hint asks for no key. It shows only as a second delay, and the next wait is on the
      // form again.
      case SkinEffect:
        EXPECT_EQ(watching.Delays(), (std::vector<int>{1200, 5000})) << number;
        EXPECT_TRUE(AtPlace(next, number)) << number;
        break;
      case Emissivity:
        EXPECT_EQ(bottom, "╘ Pomóc w doborze danych ?..(T/N) ══") << number;
        break;
      case Ranges:
        EXPECT_EQ(ScreenRowText(next.screen, 1).find("Zakresy danych"), 15u) << number;
        break;
    }
  }
}

TEST_F(EndOfEntryCheckTest, AMissingSkinEffectCoefficientShowsTheHintForFiveSeconds) {
  data.Field(field::kC).text.clear();
  Keys({KeyOfAscii('K')});
  EXPECT_FALSE(Edit());
  // Must hold before the second recorded delay is read below, hence ASSERT and not EXPECT: index 1
  // is the hint, index 0 the message about missing data.
  ASSERT_EQ(host.Delays(), (std::vector<int>{1200, 5000}));
  const ShownScreen& hint = host.SeenAtDelays()[1];
  EXPECT_EQ(hint.shape, CursorShape::Hidden);
  // The box covers only the last three rows and leaves the form's frame visible at its left and
  // right edges, so these rows are all that has to be restored afterwards.
  EXPECT_EQ(PictureRows(TextPicture(hint.screen), 23, 25), Picture(R"(
│╔════════════════════════════════════════════════════════════════════════════╗╡
│║ W torach aparatów elektroenergetycznych wsp.naskórkow.wynosi zwykle 1 ÷1.2 ║│
╘╚════════════════════════════════════════════════════════════════════════════╝╛
)"));
  EXPECT_EQ(PictureRows(AttributePicture(hint.screen), 23, 25), Picture(R"(
nbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
nbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
)"));
  // Then the form again, with the cursor on kC.
  EXPECT_EQ(Cells(Waiting().screen, 1, 23, 22), "│ Wsp.temp.[1/K]   αC=");
  EXPECT_TRUE(AtPlace(Waiting(), field::kC));
  EXPECT_EQ(Waiting().shape, CursorShape::Block);
}

TEST_F(EndOfEntryCheckTest, DimensionsOutOfOrderShowTheRangesScreenAndPointAtH3) {
  // Every entry is present, so only the out-of-range message may appear. The value is at fault
  // through its order with the other h entries, and the cursor is sent to h3 although h2 was the
  // one changed.
  data.Field(field::h2).text = "0.35";
  Keys({KeyOfAscii('K')});
  EXPECT_FALSE(Edit());
  EXPECT_EQ(host.Delays(), std::vector<int>{1200});
  EXPECT_EQ(BottomLine(host.SeenAtDelays()[0]), "╘ Dane poza zakresem ! ═════════════");
  EXPECT_EQ(Row(1), "               Zakresy danych akceptowane przez program KALIDROX.");
  EXPECT_EQ(Waiting().shape, CursorShape::Hidden);
  // The Down closes the ranges screen and is used up by that: the cursor stands on h3 and not on
  // the place below it.
  Keys({KeyOfAscii('K'), keys::kDown});
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(AtPlace(Waiting(), field::h3));
  EXPECT_EQ(Waiting().shape, CursorShape::Block);
  EXPECT_EQ(Row(1).rfind("╒═════════════ ELEMENT A", 0), 0u);
}

TEST_F(EndOfEntryCheckTest, MissingAndOutOfRangeShowBothMessagesTheOfferAndTheRanges) {
  // One entry out of range and another one missing, to fix the order when both faults occur:
  // out-of-range message, missing-data message, offer, ranges screen.
  data.Field(field::rA).text = "1";
  data.Field(field::pB).text.clear();
  Keys({KeyOfAscii('K'), KeyOfAscii('n'), KeyOfAscii('x')});
  EXPECT_FALSE(Edit());
  ASSERT_EQ(host.Delays(), (std::vector<int>{1200, 1200}));
  EXPECT_EQ(BottomLine(host.SeenAtDelays()[0]), "╘ Dane poza zakresem ! ═════════════");
  EXPECT_EQ(BottomLine(host.SeenAtDelays()[1]), "╘   Brakuje danych !   ═════════════");
  // Wait 0 is the form taking K, wait 1 the offer answered with n, wait 2 the ranges screen closed
  // with x. The wait after those is the form again.
  EXPECT_EQ(BottomLine(host.SeenAtKeyWaits()[1]), "╘ Tablica danych ?..(T/N) ══════════");
  EXPECT_EQ(ScreenRowText(host.SeenAtKeyWaits()[2].screen, 1),
            "               Zakresy danych akceptowane przez program KALIDROX.");
  // The missing entry decides where the cursor goes, not the one out of range.
  EXPECT_TRUE(AtPlace(Waiting(), field::pB));
  EXPECT_EQ(host.Bells().size(), 2u);
}

TEST_F(EndOfEntryCheckTest, TheMaterialTableOfferTakenShowsTheTableThenTheCursorOnTheField) {
  data.Field(field::pA).text.clear();
  // Five heading lines come first in the file and are not shown as data, so the single table line
  // lands on row 6 under the program's own heading.
  host.PutFile("KALIDROX.TAB", "1\r\n2\r\n3\r\n4\r\n5\r\nCu  Miedź\r\n");
  Keys({KeyOfAscii('K'), KeyOfAscii('t')});
  // Keys already waiting are thrown away before the return prompt. This one turns up only after a
  // poll has found nothing, so it survives to answer the prompt.
  host.PushKeyAfterPolls(KeyOfAscii('x'), 1);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(ScreenRowText(host.SeenAtKeyWaits()[2].screen, 6), "Cu  Miedź");
  EXPECT_TRUE(AtPlace(Waiting(), field::pA));
  EXPECT_EQ(Waiting().shape, CursorShape::Block);
  EXPECT_EQ(Cells(Waiting().screen, 1, 25, 36), Cells(host.SeenAtKeyWaits()[0].screen, 1, 25, 36));
}

TEST_F(EndOfEntryCheckTest, WithoutTheTableFileTheEditorGoesOnAsAfterNo) {
  data.Field(field::aB).text.clear();
  Keys({KeyOfAscii('K'), KeyOfAscii('T')});
  EXPECT_FALSE(Edit());
  // No file was put on the host, so the 1200 of the missing-data message is followed by the 1500
  // of the missing-file message, each with its bell. No key is needed to get back to the form.
  EXPECT_EQ(host.Delays(), (std::vector<int>{1200, 1500}));
  EXPECT_EQ(BottomLine(host.SeenAtDelays()[1]), "╘ Brak pliku KALIDROX.TAB ══════════");
  EXPECT_EQ(host.Bells().size(), 2u);
  EXPECT_TRUE(AtPlace(Waiting(), field::aB));
  EXPECT_EQ(Cells(Waiting().screen, 1, 25, 36), Cells(host.SeenAtKeyWaits()[0].screen, 1, 25, 36));
}

TEST_F(EndOfEntryCheckTest, TheEmissivityOfferTakenShowsTheTableThenTheCursorOnTheField) {
  data.Field(field::eB).text.clear();
  Keys({KeyOfAscii('K'), KeyOfAscii('T')});
  // Delayed by one poll so that it is not lost as a key pressed in advance. No file is set up in
  // this test, as the emissivity table does not come from one.
  host.PushKeyAfterPolls(KeyOfAscii('x'), 1);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(ScreenRowText(host.SeenAtKeyWaits()[2].screen, 5),
            "          │ Metal │    Uwagi   │ Wsp. emisyjn. │ Temperatura [K] │");
  EXPECT_TRUE(AtPlace(Waiting(), field::eB));
  EXPECT_EQ(Waiting().shape, CursorShape::Block);
}

}  // namespace
}  // namespace kalidrox::support
