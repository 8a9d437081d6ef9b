#include "results/screens/results_table.h"

namespace kalidrox {

// The table is not built yet.
void ShowResultsTable(Console&, const DataSet&, const ResultSet&) {}

}  // namespace kalidrox
