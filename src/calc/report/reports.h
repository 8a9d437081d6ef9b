#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "calc/read/calc_input.h"
#include "calc/run/calculation.h"

namespace kalidrox {

// The results of a computed run as the results screen shows them: the
// configuration, the table x / T, the maximum, the contact or centre
// results and the number of passes.
std::string ReportText(const Calculation& run);

// "label:" padded to the column of the figures, the figure and its unit.
std::string ReportLine(const std::string& label, const std::string& figure, const char* unit);

// A header line and the 51 profile points x, T in shortest round-trip form.
std::string ProfileCsv(const Calculation& run);

// Everything about a run, computed or not: the inputs with their origins,
// the check, the configuration, the passes, the profile and results, and the
// texts of the screens, and the messages of a failure.
nlohmann::ordered_json RunJson(const CalcInput& input, const Calculation& run);

}  // namespace kalidrox
