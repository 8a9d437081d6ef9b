#pragma once

#include "shell/program_state.h"

namespace kalidrox {

// Draws the data form with its schematic and the run date.
void DrawDataForm(ProgramState& state);

}  // namespace kalidrox
