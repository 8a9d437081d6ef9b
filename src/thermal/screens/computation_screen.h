#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "thermal/computation_observer.h"

namespace kalidrox {

// The frame titled " O B L I C Z E N I A ", the date box and "Zaczekaj ...".
void DrawComputationScreen(Console& console, std::string_view runDateStamp);

// The empty box in the middle of the screen that the values are shown in.
void DrawValueBox(Console& console);

// Reads every waiting key and remembers the code read last; when that is
// Esc, asks " Koniec programu KALIDROX ?..(T/N) ": T ends the program, N
// restores the frame line and forgets the code. The remembered code belongs
// to the caller and lives as long as the program.
void PollComputationKeyboard(Console& console, std::uint8_t& rememberedKey);

// " Przekroczony zakres obliczeń ! " on the bottom line for its time, then
// the frame line again: the computation left the range of the real type or
// did not settle.
void ShowComputationFailure(Console& console);

// The solver's reports shown on the computation screen.
class ComputationScreen final : public ComputationObserver {
 public:
  ComputationScreen(Console& console, std::uint8_t& rememberedKey)
      : console_(console), rememberedKey_(rememberedKey) {}

  void ShowCentreTemperature(double centreTemperature) override;
  void PollKeyboard() override;
  void ShowProfileValue(double temperature) override;
  // Three beeps, far enough apart for a terminal not to merge them.
  void SignalEnd() override;

 private:
  Console& console_;
  std::uint8_t& rememberedKey_;
};

}  // namespace kalidrox
