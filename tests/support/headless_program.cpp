/*
 * Drives the whole program inside the test's process. The strokes become the scripted host's keys,
 * start-up and the main cycle run on that host, and what they leave behind is copied into one
 * result.
 */
#include "support/headless_program.h"

#include "console/end_program.h"
#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "shell/main_cycle.h"
#include "shell/start_up.h"
#include "support/screen_picture.h"

namespace kalidrox::support {

std::string HeadlessRun::Row(int row) const { return ScreenRowText(screen, row); }

std::string HeadlessRun::Cells(int row, int left, int right) const {
  return CellText(screen, left, right, row);
}

HeadlessRun RunHeadless(const Strokes& strokes) {
  ScriptedHost host;
  TypeInto(host, strokes);
  Console console(host);
  ProgramState state(console);
  HeadlessRun run;
  // Console and state live outside the try block, so they can still be read after either
  // exception. Running out of keys leaves exitCode empty.
  try {
    StartUp(state, host.Today());
    MainCycle(state);
  } catch (const ScriptExhausted&) {
  } catch (const ProgramEnd& end) {
    run.exitCode = end.exitCode;
  }
  run.screen = console.Screen();
  run.printed = host.Printed();
  run.data = state.data;
  run.results = state.results;
  run.bells = host.Bells().size();
  return run;
}

}  // namespace kalidrox::support
