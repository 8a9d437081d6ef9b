#pragma once

#include "console/console.h"
#include "input/data_set.h"
#include "thermal/result_set.h"

namespace kalidrox {

// The table x / T in columns 60-79 of the results screen, every fifth
// profile point from the centre, and under it the contact temperature and
// resistance, or without a contact the centre temperature. Expects the
// whole screen as the window and AttrNormal in force; leaves them.
void ShowResultsTable(Console& console, const DataSet& data, const ResultSet& results);

}  // namespace kalidrox
