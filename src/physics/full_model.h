#pragma once

#include <vector>

#include "physics/full_path_model.h"
#include "thermal/result_set.h"

namespace kalidrox {

enum class FullModelOutcome {
  Solved,
  Runaway,    // no steady state below the ceiling: the temperature runs away
  NotSolved,  // Newton's method found no steady state, nor a way to one
};

// The full steady-state problem of the half path, solved on ever finer grids.
struct FullModelSolution {
  FullModelOutcome outcome = FullModelOutcome::NotSolved;
  // The finest grid: its nodes and their temperatures, x = 0 to h3.
  std::vector<double> positions;
  std::vector<double> temperatures;
  TemperatureProfile profile;     // at the 51 points of the closed-form profile
  double centreTemperature = 0;   // K, at x = 0
  double maxTemperature = 0;      // K, the highest node
  double maxPosition = 0;         // m, where it lies
  double contactResistance = 0;   // Ohm, at the centre temperature; with a contact
  double contactTemperature = 0;  // K; with a contact
  // The larger of the maximum and the contact temperature; with a runaway,
  // the hottest node of the steady state found above the ceiling.
  double hottest = 0;
  // The change of the hottest temperature on the last halving of the cells:
  // the estimate of its discretisation error.
  double discretisationError = 0;
  // Whether that change fell below the refinement tolerance; otherwise the
  // cells reached their most first.
  bool refined = false;
  long long cells = 0;             // of the finest grid
  long long newtonIterations = 0;  // over all grids
};

struct FullModelSettings {
  double ceiling = 0;                  // K: a steady state above it counts as runaway
  double refinementTolerance = 0.001;  // K, on the change of the hottest temperature
  long long mostCells = 1 << 20;
};

// Refines the grid, halving every cell, until the hottest temperature
// changes by less than the refinement tolerance (or the cells reach
// mostCells; then the error says how far it got).
FullModelSolution SolveFullModel(const FullPathModel& model, const FullModelSettings& settings);

}  // namespace kalidrox
