#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calc/read/calc_input.h"
#include "calc/run/sweep_plan.h"
#include "calc/run/sweep_row.h"

namespace kalidrox {

class SweepWriter;

// The problems of the input that do not depend on the swept value (a
// missing or refused entry of another symbol): with any of them no value
// can be computed.
InputProblems FixedInputProblems(const CalcInput& base, const SweepPlan& plan);

// Consecutive rows of a sweep, as they are handed on.
struct SweepChunk {
  std::vector<SweepRow> rows;
  std::string text;    // the rows as the writer writes them, when there is one
  int exitStatus = 0;  // the highest of the rows
};

// The single run of `input` as a row for its entry `field`, the long way:
// the whole input read, checked and converted.
SweepRow RowOfRun(const CalcInput& input, int field);

// Runs every value of a sweep whose fixed input problems are none, on
// `threads` threads of one pool that lives for the whole sweep. The entries
// are read, checked and converted once; each row changes only the swept
// entry, by the rules of a single run. Rows are computed in chunks, each
// written by `writer` (when given) on the thread that computed it, and
// handed to `consume` in the order of the values while the next chunks are
// computed. `consume` returns false to stop the sweep.
void RunSweep(const CalcInput& base, const SweepPlan& plan, unsigned threads,
              const SweepWriter* writer, const std::function<bool(const SweepChunk&)>& consume);

}  // namespace kalidrox
