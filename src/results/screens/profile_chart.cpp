#include "results/screens/profile_chart.h"

namespace kalidrox {

// The results screen is not built yet: the computation screen stays up
// under the work menu.
void ShowProfileChart(Console&, const DataSet&, const ResultSet&, std::string_view) {}

}  // namespace kalidrox
