#include "results/results_screen.h"

namespace kalidrox {

// The results screens are not built yet: the computation screen stays up
// under the work menu.
void ShowProfileChart(ProgramState&) {}
void ShowResultsTable(ProgramState&) {}

}  // namespace kalidrox
