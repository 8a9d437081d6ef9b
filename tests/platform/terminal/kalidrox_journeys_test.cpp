// Whole journeys through the real program in a terminal, from its start to
// the results and back, or to its end: every key compared with the
// headless model, and the screens that matter checked as the user sees
// them.

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/program_in_terminal.h"
#include "platform/terminal/shown_model.h"
#include "support/keystrokes.h"
#include "support/screen_picture.h"
#include "support/screen_rows.h"

namespace kalidrox::support {
namespace {

// The whole form as the worked example leaves it, the run date left out.
const char* const kWorkedExampleForm = R"(
╒═════════════ ELEMENT A ═════════════╕                  D A N E
│ Srednica w [m]   dA=0.05            │      ╓────────────┤ │ ├────────────╖
│ Wymiar  A  [m]   h1=0.04            │      ║┌───────────│ │ │───────────┐║
│ Rezystywn.[Ωm]   rA=1.75e-8         │      ║│           │ ∙C│           │║
│ Przew.cp.[W/mK]  pA=390             │      ║│        ┌──┴─┼─┴──┐        │║
│ Twrd.Brin.[N/m²] H =1e9             │      ║│     │  │    ∙B   │       E│║
│ Wsp.emisyjn.     eA=0.1             │      ║│     h1 ├────┼────┤       K│║
│ Wsp.temp.[1/K]   αA=0.0039          │    ┼─╫┤  ┼──┼──╞═════════╡>A     R├╫■<Te
│ Wsp.naskórkow.   kA=1.1             │    │ ║│  │  ┼──├────┼────┤       A│║
╞═════════════ ELEMENT B ═════════════╡    │ ║│  h2    │    ∙B   │       N│║
│ Srednica w [m]   dB=0.03            │    │ ║│  ┼─────└──┬─┼─┬──┘        │║
│ Wymiar A+B  [m]  h2=0.15            │    h3║│           │ ∙C│           │║
│ Rezystywn.[Ωm]   rB=1.75e-8         │    │ ║└───────────│ │ │───────────┘║
│ Przew.cp.[W/mK]  pB=390             │    │ ╙────────────┤ │ ├────────────╜
│ Wsp.emisyjn.     eB=0.1             │    ┼──────────────┼─■<Tc - pomiar temp.
│ Wsp.temp.[1/K]   αB=0.0039          │  ╒════════ WARUNKI PRACY TORU ═════════╕
│ Wsp.naskórkow.   kB=1.05            │  │ Temp.toru  [K]   Tc=350             │
╞═════════════ ELEMENT C ═════════════╡  │ Temp.ekranu [K]  Te=320             │
│ Srednica w [m]   dC=0.04            │  │ Prad toru [A]    I =2000            │
│ Rezystywn.[Ωm]   rC=1.75e-8         │  │ Wymiar  A+B+C[m] h3=0.3             │
│ Przew.cp.[W/mK]  pC=390             │  │ Docisk styk.[N]  F =2000            │
│ Wsp.emisyjn.     eC=0.1             │  │ Wsp.emis.ekranu  eE=0.1             │
│ Wsp.temp.[1/K]   αC=0.0039          │  ╞══════════════════════════╤══════════╡
│ Wsp.naskórkow.   kC=1.0             │  │  Zestyk ?......[TAK]■    │ XXXXXX   │
╘═════════════════════════════════════╛  ╘╡ Dana    Pomoc  Koniec ╞═╧══════════╛
)";

// Line 7 of the worked example's drawing, over the schematic: the centre
// of A with the contact.
const std::string kDrawingCentre = "╫┤   A____├─────────┤        ├╫";

// From eE down to the contact switch, and ENTER: no contact.
const Strokes kWithoutContact = {kDown, kEnter};

// Esc pressed while the computation runs, found by its first poll. A lone
// Esc is told from the start of a sequence only by the silence after it,
// which no computation of these data lasts; pressed twice, the second
// settles the first at once.
Strokes ComputeWithEsc() { return Join({{Typed('L')}, TypedAhead({kEsc, kEsc})}); }

using Journey = ProgramInTerminal;

// Keys typed faster than the program reads them: the worked example sent
// at once, the form shown whole.
TEST_F(Journey, TheWorkedExampleTypedAtOnceReachesTheWorkMenu) {
  Start();
  for (const support::Stroke& stroke : Join({{Typed('P')}, WorkedExample()})) {
    Session().Send(stroke.bytes);
  }
  const std::string form = support::Picture(kWorkedExampleForm);
  EXPECT_TRUE(Session().WaitUntil([&] { return ShownWithoutDate() == form; }))
      << ShownWithoutDate();
  EXPECT_EQ(CursorDifference(Shown(), 64, 22, CursorShape::Block), "") << "on eE";
  const ModelState model = RunModel(Join({{Typed('P')}, WorkedExample()}), false);
  EXPECT_EQ(PictureDifference(Shown(), model.screen), "") << "the colours";
  Session().Send("K");
  EXPECT_TRUE(Session().WaitUntil([&] { return Shown().RowText(25) == kFormMenu; }))
      << Shown().Text();
  EXPECT_EQ(Shown().Bells(), 0);
}

// The introduction, the worked example with a contact, its drawing, the
// results, the printed copy, the data again and the return to the start.
TEST_F(Journey, FromTheIntroductionToThePrintedResultsAndBackToTheStart) {
  Start();
  Type({Typed('W')});
  EXPECT_EQ(Cells(2, 36, 47), "WPROWADZENIE");
  Type({Typed('x')});
  EXPECT_EQ(Cells(4, 5, 66), "W przypadku toru z zestykiem, program dodatkowo oblicza wzrost");
  Type({Typed('x')});
  EXPECT_EQ(Cells(2, 8, 57), "Podstawowe zasady korzystania z programu KALIDROX:");
  Type({Typed('x')});
  EXPECT_EQ(Cells(22, 13, 26), "Cd.- klawisz: ");

  Type(Join({{Typed('P')}, WorkedExample(), {Typed('K')}}));
  EXPECT_EQ(Cells(8, 46, 76), kDrawingCentre);
  EXPECT_EQ(Shown().RowText(25), kFormMenu);

  Type({Typed('L')});
  EXPECT_EQ(Shown().RowText(1), kResultsTop);
  EXPECT_EQ(Rectangle(60, 19, 79, 22), support::Picture(R"(
Temperatura zestyku:
 363.89 [K]
Rezystancja zestyku:
   0.003115 [mΩ]
)"));
  EXPECT_EQ(Shown().RowText(25), kResultsMenu);
  EXPECT_EQ(Shown().Bells(), 3) << "the end of the computation";

  const std::string results = ShownWithoutDate();
  Type({Typed('P')});
  std::string copy = results;
  copy.replace(copy.rfind(kResultsMenu), kResultsMenu.size(), kResultsCopy);
  EXPECT_EQ(WithoutDate(Printed()), copy + '\f') << "the results, the menu bar left out";

  Type({Typed('D')});
  EXPECT_EQ(ShownWithoutDate(), support::Picture(kWorkedExampleForm));
  EXPECT_EQ(CursorDifference(Shown(), 23, 2, CursorShape::Block), "") << "at place 1";

  Type({Typed('K')});
  EXPECT_EQ(Cells(8, 46, 76), kDrawingCentre);
  Type({Typed('K'), Typed('T')});
  EXPECT_EQ(Cells(22, 13, 26), "Cd.- klawisz: ");
}

// Without a contact the results end with the centre temperature; the data
// changed afterwards give new results.
TEST_F(Journey, TheSameDataWithoutAContactThenAnotherCurrent) {
  Start();
  Type(Join({{Typed('P')}, WorkedExample(), kWithoutContact, {Typed('K'), Typed('L')}}));
  EXPECT_EQ(Rectangle(60, 19, 79, 22), support::Picture(R"(
Temperatura centrum:
 361.40 [K]


)"));
  // From place 1, Up goes round to the switch and eE, then past F (not
  // asked for without a contact) to h3 and I.
  Type(Join({{Typed('D'), kUp, kUp, kUp, kUp}, Entry("2500"), {Typed('K'), Typed('L')}}));
  EXPECT_EQ(Cells(20, 60, 70), " 368.15 [K]");
  EXPECT_EQ(Shown().RowText(25), kResultsMenu);
}

// K on an empty form: the data are missing, the help for the last empty
// entry is offered and shown; the data filled in then reach the menu.
TEST_F(Journey, AnEmptyFormIsRefusedWithHelpAndThenFilledIn) {
  Start();
  Type({Typed('P')});
  bool sawMessage = false;
  Watch([&] { sawMessage |= Cells(25, 2, 23) == "   Brakuje danych !   "; });
  Type({Typed('K')});
  Watch(nullptr);
  EXPECT_TRUE(sawMessage);
  EXPECT_EQ(Cells(25, 2, 34), " Pomóc w doborze danych ?..(T/N) ");
  Type({Typed('T')});
  EXPECT_EQ(Cells(5, 11, 66), "│ Metal │    Uwagi   │ Wsp. emisyjn. │ Temperatura [K] │");
  Type({Typed('x')});
  EXPECT_EQ(CursorDifference(Shown(), 64, 22, CursorShape::Block), "") << "on eE";
  // Down twice from eE: the switch, then place 1.
  Type(Join({{kDown, kDown}, WorkedExample(), {Typed('K')}}));
  EXPECT_EQ(Cells(8, 46, 76), kDrawingCentre);
  EXPECT_EQ(Shown().RowText(25), kFormMenu);
}

// Esc in the editor and during the computation, declined, and then the
// end of the program from the computation.
TEST_F(Journey, EscDeclinedInTheEditorAndInTheComputationThenTheEnd) {
  Start();
  Type(Join({{Typed('P')}, WorkedExample(), {kEsc}}));
  EXPECT_EQ(Cells(25, 1, 36), "╘ Koniec programu KALIDROX ?..(T/N) ");
  Type({Typed('N')});
  EXPECT_EQ(CursorDifference(Shown(), 64, 22, CursorShape::Block), "") << "back on eE";
  Type({Typed('K')});
  Type(ComputeWithEsc());
  EXPECT_NE(Shown().RowText(1).find(" O B L I C Z E N I A "), std::string::npos);
  EXPECT_EQ(Cells(25, 1, 36), "╘ Koniec programu KALIDROX ?..(T/N) ");
  Type({Typed('N')});
  EXPECT_EQ(Shown().RowText(1), kResultsTop);
  EXPECT_EQ(Cells(20, 60, 70), " 363.89 [K]");
  Type(Join({ComputeWithEsc(), {Typed('T')}}));
  EXPECT_TRUE(Ended());
}

// Cursor keys that end a prompt read as 0 and then their scan code, which
// waits for the next menu: Down (80, "P") on the first introduction page
// skips the second; on the rules it starts the program at the title; Left
// (75, "K") on the rules shown from the editor opens the return prompt as
// soon as the work menu comes up.
TEST_F(Journey, ACursorKeyAtAPromptIsReadLaterAsAMenuLetter) {
  Start();
  Type({Typed('W'), kDown});
  EXPECT_EQ(Cells(2, 8, 57), "Podstawowe zasady korzystania z programu KALIDROX:");
  Type({kDown});
  EXPECT_EQ(Cells(1, 16, 24), "ELEMENT A");
  Type({Typed('P'), kLeft});
  Type(Join({WorkedExample(), {Typed('K')}}));
  EXPECT_EQ(Shown().RowText(25),
            "╘ Powrót na start ?..(T/N) ═══════════╛  ╘╡ Dane Licz Pisz Koniec ╞═╧══════════╛");
  EXPECT_EQ(Shown().Bells(), 1);
  Type({Typed('N'), Typed('L')});
  EXPECT_EQ(Shown().RowText(25), kResultsMenu);
}

}  // namespace
}  // namespace kalidrox::support
