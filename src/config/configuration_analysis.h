#pragma once

#include "shell/program_state.h"

namespace kalidrox {

// Classifies the configuration of the current data and draws it over the
// schematic of the data screen.
void AnalyseConfiguration(ProgramState& state);

}  // namespace kalidrox
