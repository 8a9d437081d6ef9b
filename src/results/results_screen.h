#pragma once

#include "shell/program_state.h"

namespace kalidrox {

// The results screen: frame, chart of the profile with its points, then the
// table with the contact or centre results.
void ShowProfileChart(ProgramState& state);
void ShowResultsTable(ProgramState& state);

}  // namespace kalidrox
