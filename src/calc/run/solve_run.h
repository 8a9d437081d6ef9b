#pragma once

#include <vector>

#include "calc/read/calc_input.h"
#include "calc/run/limit_solve.h"
#include "calc/run/solve_request.h"
#include "calc/run/sweep_run.h"
#include "calc/run/varied_entry.h"

namespace kalidrox {

// A solve for the value of an input at which a temperature meets a limit.
struct SolveRun {
  SolveRequest request;
  ContactMode contact = ContactMode::TAK;
  EntryRange range;  // where the input was searched
  LimitSearch search;
  // The single run at each crossing's entry text, in ascending order: what
  // `--set SYMBOL=text` gives.
  std::vector<SweepRow> crossings;
  // The run at the first failing value of each stretch the computation
  // fails on, with the reason.
  std::vector<SweepRow> failures;
};

enum class SolveStatus {
  Solved,      // the limit is met at the crossings, and everywhere was computed
  NotReached,  // the quantity stays below the limit over the whole range
  Exceeded,    // the quantity stays above it
  Failed,      // the computation fails on part of the range
};

SolveStatus StatusOf(const SolveRun& run);

// "solved", "not reached", "exceeded", or the failure's own ("overflow").
std::string StatusName(const SolveRun& run);

// 0 solved, 1 the limit is not met in the range, 3 a failing stretch cuts it.
int ExitStatusOf(const SolveRun& run);

// The value of the request's quantity in a computed run.
double QuantityOf(const SweepRow& row, LimitQuantity quantity);

// Why the solve cannot start: the problems of the entries other than the
// one solved for, or other dimensions that leave it no room.
InputProblems SolveInputProblems(const CalcInput& input, const SolveRequest& request);

// Searches the input's range with the other entries as given; the input
// must have no SolveInputProblems.
SolveRun RunSolve(const CalcInput& input, const SolveRequest& request);

}  // namespace kalidrox
