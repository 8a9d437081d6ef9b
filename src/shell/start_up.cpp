#include "shell/start_up.h"

#include "format/run_date_stamp.h"

namespace kalidrox {

void StartUp(ProgramState& state, const CalendarDate& today) {
  Console& console = state.console;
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
