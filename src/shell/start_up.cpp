/*
 * Prepares the console and the shared state before the first title screen, and builds the
 * six-digit date stamp that the later screens show.
 */
#include "shell/start_up.h"

namespace kalidrox {
namespace {

// The decimal text cut to two characters, a single digit with a "0" before.
std::string TwoCharacters(int number) {
  std::string text = std::to_string(number).substr(0, 2);
  return text.size() == 1 ? "0" + text : text;
}

}  // namespace

std::string RunDateStamp(const CalendarDate& date) {
  // 7 March 1990 gives 90, 3 and 7, hence "900307"; 2005 gives 5, hence "05".
  const int yearPart = date.year < 2000 ? date.year - 1900 : date.year - 2000;
  return TwoCharacters(yearPart) + TwoCharacters(date.month) + TwoCharacters(date.day);
}

void StartUp(ProgramState& state, const CalendarDate& today) {
  Console& console = state.console;
  // Set before the warning, whose ClearWindow then clears the whole screen.
  console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  state.data.contact = ContactMode::TAK;
  if (today.year == 1980) {
    console.ClearWindow();
    console.Bell();
    console.Write("W systemie jest wpisana nieaktualna data !"_pc);
    console.Delay(1800);
  }
  state.runDateStamp = RunDateStamp(today);
}

}  // namespace kalidrox
