#include "config/screens/configuration_drawing.h"

namespace kalidrox {

// The configuration drawings are not built yet: nothing is drawn.
void AnalyseConfiguration(Console&, const DataSet&) {}

}  // namespace kalidrox
