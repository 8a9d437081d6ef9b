#include "config/configuration_analysis.h"

namespace kalidrox {

// The configuration drawings are not built yet: nothing is drawn.
void AnalyseConfiguration(ProgramState&) {}

}  // namespace kalidrox
