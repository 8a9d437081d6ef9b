#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "calc/run/sensitivity_run.h"

namespace kalidrox {

// "central", "backward", "forward", "none".
const char* DifferenceName(DifferenceKind difference);

// The temperatures of the run as given, then one line per input in the
// order of their rank: dT/d(ln x) of the maximum (and the contact)
// temperature, and how it was differenced.
std::string SensitivityReportText(const SensitivityRun& run);

// A header line and one line per input, at full precision.
std::string SensitivityCsv(const SensitivityRun& run);

// The run as given, the step and every input's figures.
nlohmann::ordered_json SensitivityJson(const SensitivityRun& run);

}  // namespace kalidrox
