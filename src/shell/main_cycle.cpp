#include "shell/main_cycle.h"

#include "config/screens/configuration_drawing.h"
#include "input/screens/data_form.h"
#include "input/screens/field_editor.h"
#include "console/end_program.h"
#include "shell/start_up.h"
#include "shell/title_screen.h"
#include "shell/work_menu.h"

namespace kalidrox {

int RunKalidrox(Host& host) {
  Console console(host);
  ProgramState state(console);
  try {
    StartUp(state, host.Today());
    MainCycle(state);
  } catch (const ProgramEnd& end) {
    return end.exitCode;
  }
}

void MainCycle(ProgramState& state) {
  for (;;) {
    ShowTitleScreen(state.console);
    ResetDataSet(state.data);
    DataStage(state);
    WorkMenu(state);
  }
}

void DataStage(ProgramState& state) {
  DrawDataForm(state.console, state.data, state.runDateStamp);
  EditDataSet(state.console, state.data, state.runDateStamp);
  ConvertEntries(state.data);
  AnalyseConfiguration(state.console, state.data);
}

}  // namespace kalidrox
