#pragma once

#include "platform/host.h"
#include "shell/program_state.h"

namespace kalidrox {

// The whole program on a host: start-up, then the main cycle until an end
// prompt is confirmed. Returns the exit code. With a data file, each data
// set starts from its entries and is kept in it once it passes the check.
int RunKalidrox(Host& host, DataFile* dataFile = nullptr);

// Title screen, reset, data stage and work menu, for ever.
[[noreturn]] void MainCycle(ProgramState& state);

// The data form, the field editor, keeping the data set in the data file,
// the conversion and the configuration drawing.
void DataStage(ProgramState& state);

}  // namespace kalidrox
