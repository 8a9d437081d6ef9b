/*
 * Runs the program as an endless cycle over one ProgramState, left only by a ProgramEnd exception.
 * Each turn clears the data set, refills it from the data file if there is one, has it edited and
 * kept, and passes it on to the work menu. The results and the remembered key are not reset here.
 */
#include "shell/main_cycle.h"

#include "config/screens/configuration_drawing.h"
#include "console/bottom_line.h"
#include "console/end_program.h"
#include "input/screens/data_form.h"
#include "input/screens/field_editor.h"
#include "shell/start_up.h"
#include "shell/title_screen.h"
#include "shell/work_menu.h"

namespace kalidrox {

namespace {

// A new data set: empty, or what the data file holds, texts and contact
// switch.
void StartDataSet(ProgramState& state) {
  // The reset comes first, as only texts and the contact switch are copied below; without a file
  // the set stays empty.
  ResetDataSet(state.data);
  if (state.dataFile == nullptr) return;
  const DataSet entries = state.dataFile->Entries();
  // Fields are numbered from 1, so the last is kFieldCount itself.
  for (int field = 1; field <= kFieldCount; ++field) {
    state.data.Field(field).text = entries.Field(field).text;
  }
  state.data.contact = entries.contact;
}

// A data set the file could not take stays on the form, the file as it was.
void KeepDataSet(ProgramState& state) {
  constexpr PcText kFailed = " Błąd zapisu pliku danych "_pc;
  if (state.dataFile == nullptr || state.dataFile->Keep(state.data)) return;
  Console& console = state.console;
  // The cursor is hidden during the message and gets back the shape it had.
  const CursorShape shape = console.CursorShapeInForce();
  console.SetCursorShape(CursorShape::Hidden);
  BottomMessage(console, kFailed, 1500);
  RestoreBottomLine(console, static_cast<int>(kFailed.size()));
  console.SetCursorShape(shape);
}

}  // namespace

int RunKalidrox(Host& host, DataFile* dataFile) {
  Console console(host);
  ProgramState state(console);
  state.dataFile = dataFile;
  try {
    StartUp(state, host.Today());
    MainCycle(state);
  } catch (const ProgramEnd& end) {
    // MainCycle does not return, so this is the one normal way out.
    return end.exitCode;
  }
}

void MainCycle(ProgramState& state) {
  for (;;) {
    ShowTitleScreen(state.console);
    StartDataSet(state);
    DataStage(state);
    WorkMenu(state);
  }
}

void DataStage(ProgramState& state) {
  DrawDataForm(state.console, state.data, state.runDateStamp);
  EditDataSet(state.console, state.data, state.runDateStamp);
  KeepDataSet(state);
  ConvertEntries(state.data);
  AnalyseConfiguration(state.console, state.data);
}

}  // namespace kalidrox
