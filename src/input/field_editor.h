#pragma once

#include "shell/program_state.h"

namespace kalidrox {

// Lets the user edit the 27 entries and the contact switch; returns only
// when the data pass the check.
void EditDataSet(ProgramState& state);

}  // namespace kalidrox
