#include "physics/full_model.h"

#include <algorithm>
#include <cmath>

#include "physics/grid_newton.h"
#include "physics/path_grid.h"

namespace kalidrox {
namespace {

// The first grid: about this many cells over the half path, at least two in
// every element that has a length.
constexpr int kFirstCells = 50;
// The current is raised in steps from zero when Newton's method cannot go
// straight to the steady state; a step below this share of the current
// means there is no way to it.
constexpr double kFirstCurrentStep = 0.125;
constexpr double kSmallestCurrentStep = 1.0 / 4096;

std::array<int, 3> FirstCells(const FullPathModel& model) {
  double total = 0;
  for (const FullPathElement& element : model.elements) total += element.length;
  std::array<int, 3> cells{};
  for (std::size_t e = 0; e < 3; ++e) {
    const double length = model.elements[e].length;
    if (length > 0) {
      cells[e] = std::max(2, static_cast<int>(std::lround(kFirstCells * length / total)));
    }
  }
  return cells;
}

double Highest(const std::vector<double>& t) { return *std::max_element(t.begin(), t.end()); }

enum class GridOutcome { Solved, AboveCeiling, Failed };

// The node temperatures with the outlet's appended.
std::vector<double> WithOutlet(std::vector<double> t, double outlet) {
  t.push_back(outlet);
  return t;
}

// Solves one grid, from `t` (the unknowns) and, when Newton's method does not
// get there from it, by raising the current in steps from zero, each step
// starting from the last steady state. Leaves the last state found in `t`.
GridOutcome SolveGrid(const FullPathModel& model, const std::array<int, 3>& cells, double ceiling,
                      std::vector<double>& t, long long& iterations) {
  const double outlet = model.outletTemperature;
  const auto attempt = [&](const FullPathModel& m, std::vector<double>& guess) {
    const GridNewtonResult result = SolveGridBalance(PathGrid(m, cells), guess);
    iterations += result.iterations;
    return result.solved;
  };
  std::vector<double> direct = t;
  if (attempt(model, direct)) {
    t = std::move(direct);
    return Highest(WithOutlet(t, outlet)) > ceiling ? GridOutcome::AboveCeiling
                                                    : GridOutcome::Solved;
  }
  std::vector<double> state(t.size(), std::max(outlet, model.screenTemperature));
  double share = 0, step = kFirstCurrentStep;
  while (share < 1) {
    const double next = std::min(1.0, share + step);
    FullPathModel partial = model;
    partial.current = model.current * next;
    std::vector<double> trial = state;
    if (attempt(partial, trial)) {
      share = next;
      state = std::move(trial);
      if (Highest(WithOutlet(state, outlet)) > ceiling) {
        t = std::move(state);
        return GridOutcome::AboveCeiling;
      }
      step = std::min(2 * step, kFirstCurrentStep);
    } else {
      step /= 2;
      if (step < kSmallestCurrentStep) return GridOutcome::Failed;
    }
  }
  t = std::move(state);
  return GridOutcome::Solved;
}

// Every cell halved: the old nodes kept, a new one in the middle of each
// cell at the mean of its ends.
std::vector<double> HalvedCells(const std::vector<double>& t, double outlet) {
  const std::vector<double> all = WithOutlet(t, outlet);
  std::vector<double> finer;
  finer.reserve(2 * t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    finer.push_back(all[i]);
    finer.push_back((all[i] + all[i + 1]) / 2);
  }
  return finer;
}

// Between two nodes the temperature bends as the heat balance bends it:
// p S T'' = -(the net heat per length), taken at the mean of the two ends.
// The parabola through the nodes with that bend is exact where the heat per
// length is constant, and far closer than a straight line elsewhere.
double TemperatureAt(const PathGrid& grid, const std::vector<double>& t, double at) {
  const std::vector<double>& x = grid.Positions();
  const auto after = std::upper_bound(x.begin(), x.end(), at);
  if (after == x.begin()) return t.front();
  if (after == x.end()) return t.back();
  const auto i = static_cast<std::size_t>(after - x.begin());
  const int cell = static_cast<int>(i) - 1;
  const int e = grid.ElementOfCell(cell);
  const double share = (at - x[i - 1]) / (x[i] - x[i - 1]);
  const double bend =
      (grid.LineHeat(e, t[i - 1]) + grid.LineHeat(e, t[i])) / 2 / (2 * grid.Conductance(cell));
  return t[i - 1] + share * (t[i] - t[i - 1]) + bend * (at - x[i - 1]) * (x[i] - at);
}

// The figures of a solved grid.
void TakeGrid(const PathGrid& grid, const std::vector<double>& t, FullModelSolution& solution) {
  solution.positions = grid.Positions();
  solution.temperatures = WithOutlet(t, grid.Model().outletTemperature);
  solution.cells = grid.Unknowns();
  solution.centreTemperature = t.front();
  const auto highest = std::max_element(solution.temperatures.begin(), solution.temperatures.end());
  solution.maxTemperature = *highest;
  solution.maxPosition =
      solution.positions[static_cast<std::size_t>(highest - solution.temperatures.begin())];
  solution.hottest = solution.maxTemperature;
  if (grid.Model().withContact) {
    solution.contactResistance = grid.ContactResistanceAt(solution.centreTemperature);
    solution.contactTemperature = grid.ContactTemperatureAt(solution.centreTemperature);
    solution.hottest = std::max(solution.hottest, solution.contactTemperature);
  }
}

void TakeProfile(const PathGrid& grid, FullModelSolution& solution) {
  const double h3 = solution.positions.back();
  for (int j = 1; j <= kProfilePoints; ++j) {
    const double x = j == kProfilePoints ? h3 : (h3 / (kProfilePoints - 1)) * (j - 1);
    solution.profile.At(j) = TemperatureAt(grid, solution.temperatures, x);
  }
}

}  // namespace

FullModelSolution SolveFullModel(const FullPathModel& model, const FullModelSettings& settings) {
  FullModelSolution solution;
  std::array<int, 3> cells = FirstCells(model);
  const double outlet = model.outletTemperature;
  std::vector<double> t(static_cast<std::size_t>(cells[0] + cells[1] + cells[2]), outlet);
  bool first = true;
  for (;;) {
    switch (SolveGrid(model, cells, settings.ceiling, t, solution.newtonIterations)) {
      case GridOutcome::Failed:
        solution.outcome = FullModelOutcome::NotSolved;
        return solution;
      case GridOutcome::AboveCeiling:
        solution.outcome = FullModelOutcome::Runaway;
        solution.hottest = Highest(WithOutlet(t, outlet));
        return solution;
      case GridOutcome::Solved:
        break;
    }
    const double coarser = solution.hottest;
    TakeGrid(PathGrid(model, cells), t, solution);
    if (!first) solution.discretisationError = std::abs(solution.hottest - coarser);
    const bool fineEnough = !first && solution.discretisationError < settings.refinementTolerance;
    solution.refined = fineEnough;
    if (fineEnough || 2 * solution.cells > settings.mostCells) break;
    first = false;
    for (int& c : cells) c *= 2;
    t = HalvedCells(t, outlet);
  }
  solution.outcome = FullModelOutcome::Solved;
  TakeProfile(PathGrid(model, cells), solution);
  return solution;
}

}  // namespace kalidrox
