#pragma once

#include <string>
#include <vector>

#include "calc/run/sweep_run.h"

namespace kalidrox::support {

// Every row of a sweep in the order of its values, and what `writer` (when
// given) wrote of them added to `written`.
inline std::vector<SweepRow> SweepRows(const CalcInput& base, const SweepPlan& plan,
                                       unsigned threads, const SweepWriter* writer = nullptr,
                                       std::string* written = nullptr) {
  std::vector<SweepRow> rows;
  RunSweep(base, plan, threads, writer, [&](const SweepChunk& chunk) {
    rows.insert(rows.end(), chunk.rows.begin(), chunk.rows.end());
    if (written != nullptr) *written += chunk.text;
    return true;
  });
  return rows;
}

}  // namespace kalidrox::support
