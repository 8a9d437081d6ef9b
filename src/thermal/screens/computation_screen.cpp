/*
 * Draws the computation screen and turns the solver's reports into output on it. Every value is
 * written at the same spot, so each replaces the one before. DrawComputationScreen clears the
 * whole screen and DrawValueBox blanks the inside of the box, so they have to run in that order
 * and before the first value. The last key code is held by reference, so it outlasts a
 * ComputationScreen.
 */
#include "thermal/screens/computation_screen.h"

#include "console/bottom_line.h"
#include "console/box_lines.h"
#include "console/date_box.h"
#include "console/end_program.h"
#include "console/titled_frame.h"
#include "format/figure_texts.h"
#include "platform/pc_keyboard.h"

namespace kalidrox {

namespace {

constexpr PcText kFailureMessage = " Przekroczony zakres obliczeń ! "_pc;
constexpr int kFailureMessageMs = 1200;
// Bells written back to back sound as one on a terminal.
constexpr int kBeepGapMs = 150;

// Both labels passed in are three characters long, which keeps the number in the same column
// whichever is shown.
void ShowValue(Console& console, PcText label, double value) {
  console.MoveTo(35, 13);
  console.Write(label);
  console.Write(PcText::Bytes(ComputedTemperatureText(value)));
}

}  // namespace

void DrawComputationScreen(Console& console, std::string_view runDateStamp) {
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.ClearWindow();

  DrawTitledFrame(console, " O B L I C Z E N I A "_pc);
  console.MoveTo(1, 25);
  console.WriteChar(U'╘'_pc);
  console.WriteRepeated(U'═'_pc, 42);

  DateBox(console, runDateStamp);
  // From column 43 the 26 line characters reach column 68, the joint falls on 69, ten more fill 70
  // to 79, and the corner is left for column 80.
  console.MoveTo(43, 25);
  console.WriteRepeated(U'═'_pc, 26);
  console.WriteChar(U'╧'_pc);
  console.WriteRepeated(U'═'_pc, 10);
  // The last cell of the screen, written without scrolling.
  console.WriteCellInPlace(U'╛'_pc, AttrNormal);

  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  console.MoveTo(3, 24);
  console.Write("Zaczekaj ..."_pc);
}

void DrawValueBox(Console& console) {
  WriteRowsAt(console, 33, 12,
              {
                  "┌──────────────┐"_pc,
                  "│              │"_pc,
                  "└──────────────┘"_pc,
              });
}

// Only the last waiting key counts: Esc followed by another key asks nothing.
void PollComputationKeyboard(Console& console, std::uint8_t& rememberedKey) {
  while (console.KeyWaiting()) rememberedKey = console.ReadKeyChar();
  if (rememberedKey != keys::kEsc.character) return;
  AskToEndProgram(console);
  // Reached when the program goes on. Without the reset the next poll would ask again though no
  // key was pressed.
  rememberedKey = 0;
}

void ShowComputationFailure(Console& console) {
  BottomMessage(console, kFailureMessage, kFailureMessageMs);
  // The message's own length tells how many cells of the frame line to put back.
  RestoreBottomLine(console, static_cast<int>(kFailureMessage.size()));
}

void ComputationScreen::ShowCentreTemperature(double centreTemperature) {
  ShowValue(console_, "Tz="_pc, centreTemperature);
}

void ComputationScreen::PollKeyboard() { PollComputationKeyboard(console_, rememberedKey_); }

void ComputationScreen::ShowProfileValue(double temperature) {
  ShowValue(console_, "T ="_pc, temperature);
}

void ComputationScreen::SignalEnd() {
  console_.Bell();
  console_.Delay(kBeepGapMs);
  console_.Bell();
  console_.Delay(kBeepGapMs);
  console_.Bell();
}

}  // namespace kalidrox
