#pragma once

#include <optional>
#include <string>

#include "calc/read/calc_input.h"
#include "calc/run/calculation.h"
#include "calc/chart/profile_chart.h"
#include "calc/chart/sweep_chart.h"
#include "calc/run/sweep_plan.h"
#include "calc/run/sweep_row.h"

namespace kalidrox {

// Why no chart can be written to `path`, as a message that names it; none
// when one can.
std::optional<std::string> ChartRefusal(const std::string& path);

// The chart of a computed run: the profile, the elements, the contact
// temperature, and the configuration and key inputs as its caption.
ProfileChart ProfileChartOf(const Calculation& run);

// The chart of a sweep before its first row: the swept entry and the
// caption. `data` holds the converted entries of the base input.
SweepChart SweepChartOf(const DataSet& data, const SweepPlan& plan);

// The next row of the sweep, in the order of its values.
void AddSweepRow(SweepChart& chart, const SweepRow& row);

}  // namespace kalidrox
