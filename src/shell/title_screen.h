#pragma once

#include "shell/program_state.h"

namespace kalidrox {

// The title screen with its introduction; returns when the user chooses to
// go on to the program.
void ShowTitleScreen(ProgramState& state);

}  // namespace kalidrox
