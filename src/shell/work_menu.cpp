/*
 * Runs the loop of the work menu: it draws the bar on the bottom frame line, waits for one of four
 * letters and hands control to the data stage, the computation with its two result screens, or the
 * printing of the screen. The bar is drawn anew before every choice, so a step need not leave it
 * intact. The loop ends only when the question after K is answered with yes.
 */
#include "shell/work_menu.h"

#include "console/bottom_line.h"
#include "results/screens/profile_chart.h"
#include "results/screens/results_table.h"
#include "shell/main_cycle.h"
#include "thermal/screens/run_computation.h"

namespace kalidrox {
namespace {

// The window shrinks to columns 43 to 68 of the bottom row so that the clearing spares the rest of
// the screen, then widens before the text is placed. The pieces add up to 26 characters, exactly
// that width.
void DrawMenuBar(Console& console) {
  console.SetCursorShape(CursorShape::Hidden);
  console.SetWindow(43, 25, 68, 25);
  console.ClearWindow();
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.MoveTo(43, 25);
  WriteColoured(console, {
                             {"╡ "_pc, AttrNormal},
                             {"D"_pc, AttrBrightBlink},
                             {"ane "_pc, AttrNormal},
                             {"L"_pc, AttrBrightBlink},
                             {"icz "_pc, AttrNormal},
                             {"P"_pc, AttrBrightBlink},
                             {"isz "_pc, AttrNormal},
                             {"K"_pc, AttrBrightBlink},
                             {"oniec ╞═"_pc, AttrNormal},
                         });
}

// When the computation fails, both screens are skipped: the results would still be those of an
// earlier run.
void Compute(ProgramState& state) {
  if (RunComputation(state.console, state.data, state.results, state.runDateStamp,
                     state.rememberedKey)) {
    ShowProfileChart(state.console, state.data, state.results, state.runDateStamp);
    ShowResultsTable(state.console, state.data, state.results);
  }
}

// The bar gives way to an unbroken frame line on the printed copy. A copy
// the printer did not take is said; one it took is not.
void PrintStep(Console& console) {
  constexpr PcText kFailed = " Błąd zapisu KALIDROX.PRN "_pc;
  console.MoveTo(43, 25);
  console.WriteRepeated(U'═'_pc, 25);
  if (!console.PrintScreen()) {
    BottomMessage(console, kFailed, 1500);
    RestoreBottomLine(console, static_cast<int>(kFailed.size()));
  }
  // These 25 characters cover columns 43 to 67, the same cells the frame line took above. The
  // highlighted letters come back with the next pass of the menu loop.
  console.MoveTo(43, 25);
  console.Write("╡ Dane Licz Pisz Koniec ╞"_pc);
}

// Only a refusal restores the frame line, over as many cells as the question took.
bool ConfirmReturnToStart(Console& console) {
  constexpr PcText kQuestion = " Powrót na start ?..(T/N) "_pc;
  console.Bell();
  if (AskYesNo(console, kQuestion)) return true;
  RestoreBottomLine(console, static_cast<int>(kQuestion.size()));
  return false;
}

}  // namespace

void WorkMenu(ProgramState& state) {
  Console& console = state.console;
  for (;;) {
    DrawMenuBar(console);
    switch (ReadMenuChoice(console, "DLPK")) {
      case 'D':
        DataStage(state);
        break;
      case 'L':
        Compute(state);
        break;
      case 'P':
        PrintStep(console);
        break;
      default:  // K
        if (ConfirmReturnToStart(console)) return;
    }
  }
}

}  // namespace kalidrox
