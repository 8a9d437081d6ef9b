#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "calc/run/physics_check.h"

namespace kalidrox {

// The full problem's grid and error, the two profiles side by side with
// their difference, the hottest temperatures and where the profiles differ
// most. Only for a check whose two computations both succeeded.
std::string PhysicsCheckReportText(const PhysicsCheck& check);

// A header line and the 51 points x, closed, full, difference at full
// precision; only for a check whose two computations both succeeded.
std::string PhysicsCheckCsv(const PhysicsCheck& check);

// Everything, also for a check that failed.
nlohmann::ordered_json PhysicsCheckJson(const PhysicsCheck& check);

}  // namespace kalidrox
