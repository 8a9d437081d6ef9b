#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "calc/run/tolerance_run.h"

namespace kalidrox {

// "uniform", "normal".
const char* ToleranceShapeName(ToleranceShape shape);

// The tolerances, the spread of the hottest, maximum and contact (or
// centre) temperatures with their standard errors, the share above the
// limit, the failures by reason and the variance shares, ranked.
std::string ToleranceReportText(const ToleranceRun& run);

// A header line and one line per sample: its replicate, the values of the
// inputs, the status, the temperatures at full precision, the reason.
std::string ToleranceCsv(const ToleranceRun& run);

// The request and every figure of the report, without the samples.
nlohmann::ordered_json ToleranceJson(const ToleranceRun& run);

}  // namespace kalidrox
