// The field editor: moving over the places, typing entries, the contact
// switch, the help key and the end question.

#include <gtest/gtest.h>

#include "console/end_program.h"
#include "input/screens/editor_fixture.h"
#include "support/screen_picture.h"

namespace kalidrox::support {
namespace {

using FieldEditorTest = EditorTest;

TEST_F(FieldEditorTest, StartsWithTheBlockCursorAtPlaceOne) {
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(AtPlace(Waiting(), 1));
  EXPECT_EQ(Waiting().shape, CursorShape::Block);
}

TEST_F(FieldEditorTest, ArrowsMoveTheCursorByScanCodeAndLettersDoNot) {
  struct Case {
    std::vector<Key> keys;
    int place;
  };
  // Every case starts at place 1. Four times Right gives 7, 13, 19 and 25; Left would give a place
  // below 1 and ends on 1 again.
  const Case cases[] = {
      {{keys::kUp}, 28},
      {{keys::kDown, keys::kDown}, 3},
      {{keys::kRight, keys::kRight, keys::kRight, keys::kRight}, 25},
      {{keys::kLeft}, 1},
      // A key whose character is 0 and scan code is Down's, as the keypad sends it.
      {{Key{'2', 80}}, 2},
      // The characters 72 and 77 (H, M) are not arrows.
      {{KeyOfAscii('H'), KeyOfAscii('M')}, 1},
      {{keys::kHome, keys::kPageDown, keys::FunctionKey(1), keys::kEnter}, 1},
  };
  for (const Case& c : cases) {
    // Edit works on the fixture's own host and data, so each case builds its own and starts with
    // an empty history and an empty form.
    ScriptedHost watching;
    Console screen(watching);
    screen.Set(AttrNormal);
    DataSet fresh = MakeDataSet();
    for (Key key : c.keys) watching.PushKey(key);
    DrawDataForm(screen, fresh, "261222");
    // Running out of keys is the expected end: the editor has handled the whole script and asks
    // for more, and the last recorded wait shows where the cursor came to rest.
    EXPECT_THROW(EditDataSet(screen, fresh, "261222"), ScriptExhausted);
    const ShownScreen& last = watching.SeenAtKeyWaits().back();
    EXPECT_TRUE(AtPlace(last, c.place)) << c.place << " at " << last.column << "," << last.row;
  }
}

TEST_F(FieldEditorTest, WithoutAContactUpAndDownPassOverHAndF) {
  data.contact = ContactMode::NIE;
  Down(4);  // 2, 3, 4, then 6
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(AtPlace(Waiting(), 6));
}

TEST_F(FieldEditorTest, TypingShowsTheBannerAndTheLineCursorThenStoresTheEntry) {
  host.PushKey(KeyOfAscii('d'));
  Type("0.05");
  Keys({keys::kEnter});
  EXPECT_FALSE(Edit());
  // Wait 0 took the d and waits 1 to 4 the four characters, so wait 5 shows the whole text before
  // ENTER.
  const ShownScreen& typing = host.SeenAtKeyWaits()[5];  // waiting for the ENTER
  EXPECT_EQ(Cells(typing.screen, 23, 2, 16), "0.05            ");
  // The entry begins in column 23, so after four characters the cursor is in column 27.
  EXPECT_EQ(typing.column, 27);
  EXPECT_EQ(typing.shape, CursorShape::Line);
  EXPECT_EQ(Cells(typing.screen, 41, 25, 40), " ╘╡   Wpisywanie danej !  ╞═╧══════════╛");
  // The row's text starts in column 41 with a blank and two frame characters, so the banner begins
  // in 44 and its exclamation mark stands in 64.
  for (int column = 44; column <= 64; ++column) {
    EXPECT_EQ(typing.screen.At(column, 25).attribute, AttrBright) << column;
  }
  EXPECT_EQ(data.Field(field::dA).text, "0.05");
}

TEST_F(FieldEditorTest, AnAcceptedEntryIsCarriedOverAndTheCursorMovesOn) {
  Enter("0.05");
  EXPECT_FALSE(Edit());
  // One entry fills dA, dB and dC, and the checks below make sure that the carried texts are drawn
  // on the form as well as stored.
  EXPECT_EQ(data.Field(field::dA).text, "0.05");
  EXPECT_EQ(data.Field(field::dB).text, "0.05");
  EXPECT_EQ(data.Field(field::dC).text, "0.05");
  const ShownScreen& after = Waiting();
  EXPECT_EQ(Cells(after.screen, 23, 11, 4), "0.05");
  EXPECT_EQ(Cells(after.screen, 23, 19, 4), "0.05");
  EXPECT_TRUE(AtPlace(after, 2));
  EXPECT_EQ(after.shape, CursorShape::Block);
  // The banner has given way to the status bar.
  EXPECT_EQ(Cells(after.screen, 41, 25, 40), " ╘╡ Dana    Pomoc  Koniec ╞═╧══════════╛");
}

TEST_F(FieldEditorTest, CarryOverLeavesEntriesThatHoldAText) {
  struct Case {
    int down;
    const char* text;
    std::vector<int> filled;
  };
  // The count of Downs leads from place 1 to the field typed in: 1 to place 2 (h1), 5 to place 6
  // (eA), 8 to place 9 (dB). The last list holds only the field itself, since nothing is carried
  // from there.
  const Case cases[] = {
      {1, "0.3", {field::h1, field::h2, field::h3}},
      {5, "0.03", {field::eA, field::eB, field::eC, field::eE}},
      {8, "0.07", {field::dB}},  // element B carries nothing
  };
  for (const Case& c : cases) {
    ScriptedHost watching;
    Console screen(watching);
    screen.Set(AttrNormal);
    DataSet fresh = MakeDataSet();
    for (int i = 0; i < c.down; ++i) watching.PushKey(keys::kDown);
    watching.PushKey(KeyOfAscii('D'));
    watching.PushText(c.text);
    watching.PushKey(keys::kEnter);
    DrawDataForm(screen, fresh, "261222");
    EXPECT_THROW(EditDataSet(screen, fresh, "261222"), ScriptExhausted);
    // Goes through all the fields and not just the listed ones, so a text carried to a field where
    // it does not belong fails too.
    for (int number = 1; number <= kFieldCount; ++number) {
      const bool filled = std::ranges::find(c.filled, number) != c.filled.end();
      EXPECT_EQ(fresh.Field(number).text, filled ? c.text : "") << c.text << " field " << number;
      const ScreenCell cell = PlaceCell(number);
      // The screen must agree with the data in both directions: the text stands at the field's
      // place exactly when the field was filled.
      EXPECT_EQ(Cells(screen.Screen(), cell.column, cell.row, 4).starts_with(c.text), filled)
          << number;
    }
  }
  // With dB already holding a text, the entry at dA must pass it by and still reach dC, so one
  // filled field does not stop the carrying.
  data.Field(field::dB).text = "0.02";
  Enter("0.05");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(data.Field(field::dB).text, "0.02");
  EXPECT_EQ(data.Field(field::dC).text, "0.05");
}

TEST_F(FieldEditorTest, ARefusedEntryIsReportedAndEmptiedAndTheCursorStays) {
  data.Field(field::dA).text = "0.05";
  // An entry of nothing, a decimal comma and a trailing blank are all refused. The cursor stays on
  // dA each time, so the next D starts over in the same field.
  for (const char* refused : {"", "1,5", "12.5 "}) {
    Enter(refused);
  }
  EXPECT_FALSE(Edit());
  // The earlier 0.05 is lost as well: a refusal empties the field and does not bring back what it
  // held.
  EXPECT_EQ(data.Field(field::dA).text, "");
  EXPECT_EQ(data.Field(field::dB).text, "") << "nothing to carry over";
  EXPECT_TRUE(AtPlace(Waiting(), 1));
  EXPECT_EQ(host.Delays(), (std::vector<int>{1200, 1200, 1200}));
  ASSERT_EQ(host.SeenAtDelays().size(), 3u);
  const ShownScreen& message = host.SeenAtDelays()[0];
  EXPECT_EQ(Cells(message.screen, 1, 25, 22), "╘ Mylny wpis danej ! ═");
  EXPECT_EQ(message.shape, CursorShape::Hidden);
  // The message fills columns 2 to 21 with its leading and trailing blank; columns 1 and 22 are
  // frame again.
  for (int column = 2; column <= 21; ++column) {
    EXPECT_EQ(message.screen.At(column, 25).attribute, AttrInverse) << column;
  }
  EXPECT_EQ(host.Bells().size(), 3u);
  // Afterwards the frame line is whole again under the message.
  EXPECT_EQ(Cells(console.Screen(), 1, 25, 22), "╘═════════════════════");
  EXPECT_EQ(console.Screen().At(2, 25).attribute, AttrNormal);
  EXPECT_EQ(Cells(console.Screen(), 23, 2, 16), std::string(16, ' '));
}

TEST_F(FieldEditorTest, AControlKeyRingsAndStartsTheEntryAgain) {
  // Besides the keys below the blank, the list has characters from 127 up. During an entry Left
  // does not move the cursor and Esc does not ask about ending the program; they wipe the entry
  // like the rest.
  for (Key wipe : {keys::kBackspace, keys::kTab, keys::kEsc, keys::kLeft, keys::FunctionKey(1),
                   Key{0x86, 0}, Key{127, 14}, Key{255, 0}}) {
    ScriptedHost watching;
    Console screen(watching);
    screen.Set(AttrNormal);
    DataSet fresh = MakeDataSet();
    watching.PushKey(KeyOfAscii('D'));
    watching.PushText("12");
    watching.PushKey(wipe);
    DrawDataForm(screen, fresh, "261222");
    EXPECT_THROW(EditDataSet(screen, fresh, "261222"), ScriptExhausted);
    const ShownScreen& wiped = watching.SeenAtKeyWaits().back();
    EXPECT_EQ(watching.Bells().size(), 1u) << int{wipe.character} << "," << int{wipe.scan};
    EXPECT_EQ(Cells(wiped.screen, 23, 2, 16), std::string(16, ' '));
    // Back in the first column of the entry with the line cursor: the editor is still typing, and
    // no second D is needed.
    EXPECT_EQ(wiped.column, 23);
    EXPECT_EQ(wiped.shape, CursorShape::Line);
  }
  Type("D12");
  Keys({keys::kBackspace});
  Type("5");
  Keys({keys::kEnter});
  EXPECT_FALSE(Edit());
  // The result is 5 and not 15, since Backspace drops the whole entry and not just its last
  // character.
  EXPECT_EQ(data.Field(field::dA).text, "5");
}

TEST_F(FieldEditorTest, TheSixteenthCharacterEndsTheEntry) {
  // Sixteen digits after the D and no ENTER. The entry is taken as soon as the last digit arrives,
  // and the cursor moves on as after any accepted entry.
  Type("D1234567890123456");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(data.Field(field::dA).text, "1234567890123456");
  EXPECT_TRUE(AtPlace(Waiting(), 2));
  EXPECT_EQ(Waiting().shape, CursorShape::Block);
}

// The key that ends an entry is spent on it: a sixteenth K does not start
// the check, a sixteenth P not the help, and the ENTER of an entry at eE
// does not flip the switch on the place it moves to.
TEST_F(FieldEditorTest, TheKeyThatEndsAnEntryDoesNotReachTheNavigation) {
  // Fifteen digits and then a letter as the sixteenth character. The letter ends the entry and
  // makes it no number, so it is refused and the cursor stays at place 1 for the next D.
  Type("D123456789012345K");
  Type("D123456789012345p");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(host.Delays(), (std::vector<int>{1200, 1200})) << "two refusals, no check";
  EXPECT_TRUE(AtPlace(Waiting(), 1));
  EXPECT_EQ(Row(1).rfind("╒═════", 0), 0u) << "no help screen";

  // The new run begins at place 1 again, so two Ups lead over 28 to 27, which is eE. The accepted
  // entry then moves the cursor to the switch at 28.
  host.PushKey(keys::kUp);
  host.PushKey(keys::kUp);
  Enter("0.1");
  EXPECT_FALSE(Edit());
  EXPECT_EQ(data.Field(field::eE).text, "0.1");
  EXPECT_EQ(data.contact, ContactMode::TAK);
  EXPECT_TRUE(AtPlace(Waiting(), 28));
}

TEST_F(FieldEditorTest, DAtTheSwitchIsIgnored) {
  Keys({keys::kUp, KeyOfAscii('D'), KeyOfAscii('7'), KeyOfAscii('d')});
  EXPECT_FALSE(Edit());
  const ShownScreen& after = Waiting();
  // Wait 1 is the moment after Up and before the D. An equal screen at the end shows that neither
  // the D nor the 7 after it left a trace.
  EXPECT_EQ(after.screen, host.SeenAtKeyWaits()[1].screen);
  EXPECT_TRUE(AtPlace(after, 28));
  EXPECT_EQ(after.shape, CursorShape::Block);
  EXPECT_TRUE(host.Bells().empty());
  EXPECT_EQ(Cells(after.screen, 59, 24, 22), "[TAK]■    │ 261222   │");
}

TEST_F(FieldEditorTest, EnterFlipsTheSwitchOnlyOnItsPlace) {
  Keys({keys::kEnter});
  EXPECT_FALSE(Edit());
  EXPECT_EQ(data.contact, ContactMode::TAK);
  // The cursor starts at place 1 in each run, but the contact mode lives in the data set and
  // lasts, so the third run below flips it back.
  Keys({keys::kUp, keys::kEnter});
  EXPECT_FALSE(Edit());
  EXPECT_EQ(data.contact, ContactMode::NIE);
  EXPECT_TRUE(AtPlace(Waiting(), 28));
  EXPECT_EQ(Waiting().shape, CursorShape::Block);
  EXPECT_EQ(Cells(Waiting().screen, 59, 24, 5), "[NIE]");
  // Without a contact the place for H is shaded, so the flip also redraws what depends on the
  // switch.
  EXPECT_EQ(Cells(Waiting().screen, 1, 6, 38), "│ Twrd.Brin.[N/m²] H = ░░░░░░░░░░░░░░░");
  Keys({keys::kUp, keys::kEnter});
  EXPECT_FALSE(Edit());
  EXPECT_EQ(data.contact, ContactMode::TAK);
}

TEST_F(FieldEditorTest, PShowsTheBasicRules) {
  Keys({keys::kDown, KeyOfAscii('p')});
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Row(2).find("│      Podstawowe zasady"), 0u);
  EXPECT_EQ(Waiting().shape, CursorShape::Hidden);
}

TEST_F(FieldEditorTest, AfterTheHelpTheFormIsBackWithTheCursorOnItsPlace) {
  data.Field(field::dA).text = "0.05";
  // The x closes the help. The redrawn form must show the stored dA, and the cursor must return to
  // place 2, not to the start.
  Keys({keys::kDown, KeyOfAscii('P'), KeyOfAscii('x')});
  EXPECT_FALSE(Edit());
  EXPECT_TRUE(AtPlace(Waiting(), 2));
  EXPECT_EQ(Waiting().shape, CursorShape::Block);
  EXPECT_EQ(Cells(Waiting().screen, 1, 2, 26), "│ Srednica w [m]   dA=0.05");
}

TEST_F(FieldEditorTest, EscThenNoErasesTheQuestionAndGoesOnEditing) {
  Keys({keys::kDown, keys::kEsc});
  EXPECT_FALSE(Edit());
  const ShownScreen& asking = Waiting();
  EXPECT_EQ(Cells(asking.screen, 1, 25, 37), "╘ Koniec programu KALIDROX ?..(T/N) ═");
  EXPECT_EQ(asking.shape, CursorShape::Hidden);
  // The x, ENTER and Up do not answer the question and have no effect later either: after the n
  // the cursor is still at place 2, where Down had put it.
  Keys({keys::kDown, keys::kEsc, KeyOfAscii('x'), keys::kEnter, keys::kUp, KeyOfAscii('n')});
  EXPECT_FALSE(Edit());
  EXPECT_EQ(Cells(Waiting().screen, 1, 25, 80), Cells(host.SeenAtKeyWaits()[0].screen, 1, 25, 80));
  EXPECT_TRUE(AtPlace(Waiting(), 2));
  EXPECT_EQ(Waiting().shape, CursorShape::Block);
}

TEST_F(FieldEditorTest, EscThenYesEndsTheProgram) {
  for (char yes : {'T', 't'}) {
    Keys({keys::kEsc, KeyOfAscii(yes)});
    // Edit catches only the end of the script, so the exception that ends the program passes
    // through it. If Edit returns instead, FAIL reports that the editor did not stop.
    try {
      Edit();
      FAIL() << "the editor went on";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitCode, 0);
    }
    // Twenty-five empty rows: the screen is cleared before the program ends, and the line cursor
    // is given back.
    EXPECT_EQ(ScreenText(console.Screen()), std::string(25, '\n'));
    EXPECT_EQ(host.CurrentCursorShape(), CursorShape::Line);
  }
}

TEST_F(FieldEditorTest, KWithEveryNeededEntryReturns) {
  FillWorkedExample();
  Keys({KeyOfAscii('k')});
  EXPECT_TRUE(Edit());
  EXPECT_EQ(host.KeysLeft(), 0u);
  // Without a contact H and F are not needed, so the check passes with both empty and the editor
  // returns.
  data.contact = ContactMode::NIE;
  data.Field(field::H).text.clear();
  data.Field(field::F).text.clear();
  Keys({KeyOfAscii('K')});
  EXPECT_TRUE(Edit());
}

}  // namespace
}  // namespace kalidrox::support
