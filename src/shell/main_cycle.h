#pragma once

#include "platform/host.h"
#include "shell/program_state.h"

namespace kalidrox {

// The whole program on a host: start-up, then the main cycle until an end
// prompt is confirmed. Returns the exit code.
int RunKalidrox(Host& host);

// Title screen, reset, data stage and work menu, for ever.
[[noreturn]] void MainCycle(ProgramState& state);

// The data form, the field editor, the conversion and the configuration drawing.
void DataStage(ProgramState& state);

}  // namespace kalidrox
