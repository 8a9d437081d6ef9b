#pragma once

#include "platform/host.h"
#include "shell/program_state.h"

namespace kalidrox {

// The whole program on a host: start-up, then the main cycle until an end
// prompt is confirmed. Returns the exit code.
int RunKalidrox(Host& host);

// Console set-up, the contact switch, the 1980 date warning and the run date stamp.
void StartUp(ProgramState& state, const CalendarDate& today);

// Title screen, reset, data stage and work menu, for ever.
[[noreturn]] void MainCycle(ProgramState& state);

// The data form, the field editor, the conversion and the configuration drawing.
void DataStage(ProgramState& state);

}  // namespace kalidrox
