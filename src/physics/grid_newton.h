#pragma once

#include <vector>

#include "physics/path_grid.h"

namespace kalidrox {

struct GridNewtonResult {
  bool solved = false;
  long iterations = 0;
};

// Solves the heat balance of every node of `grid` for the node temperatures,
// starting from `t` (Unknowns() values, all above the grid's floor) and
// leaving the last iterate there: Newton's method with a line search and the
// tridiagonal Jacobian, until the balances are below 1e-9 K in the units of
// PathGrid::KelvinPerWatt. The temperatures stay above the floor.
GridNewtonResult SolveGridBalance(const PathGrid& grid, std::vector<double>& t);

}  // namespace kalidrox
