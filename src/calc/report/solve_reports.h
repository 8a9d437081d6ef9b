#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/run/solve_run.h"

namespace kalidrox {

// What a solve found, for standard error: the stretches that cannot be
// computed, several crossings, or why there is none.
std::vector<std::string> SolveMessages(const SolveRun& run);

// The search and, for each crossing, the figures of its single run as the
// results screen writes them.
std::string SolveReportText(const SolveRun& run);

// A header line and one line per crossing: the entry text, the maximum, the
// contact (or centre) temperature and the passes, at full precision.
std::string SolveCsv(const SolveRun& run);

// The request, the search, the crossings and the failed stretches.
nlohmann::ordered_json SolveJson(const SolveRun& run);

}  // namespace kalidrox
