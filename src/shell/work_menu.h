#pragma once

#include "shell/program_state.h"

namespace kalidrox {

// The menu bar on the bottom frame line: Dane, Licz, Pisz, Koniec. Returns
// when the user confirms the return to the start.
void WorkMenu(ProgramState& state);

}  // namespace kalidrox
