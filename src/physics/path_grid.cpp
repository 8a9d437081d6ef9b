/*
 * Cuts the half path into nodes and cells and evaluates the discrete heat balance on them, with
 * its tridiagonal derivatives and a scale in kelvin. The constructor fixes the geometry and the
 * contact load; the other methods only read them. Balance and BalanceSlopes walk the same cells
 * and add each cell's share to the nodes at its ends, so a new heat term must enter both or
 * Newton's method gets slopes that don't match.
 */
#include "physics/path_grid.h"

#include <algorithm>
#include <numbers>

namespace kalidrox {
namespace {

constexpr double kStefanBoltzmann = 5.67e-8;
constexpr double kResistivityReference = 293.15;

}  // namespace

PathGrid::PathGrid(const FullPathModel& model, const std::array<int, 3>& cellsPerElement)
    : model_(model) {
  x_.push_back(0);
  double start = 0;
  for (int e = 0; e < 3; ++e) {
    const FullPathElement& element = model.elements[static_cast<std::size_t>(e)];
    const double d = element.diameter;
    // Filled before zero lengths are skipped: the contact formulas read element A even when it has
    // no cells.
    perimeter_[static_cast<std::size_t>(e)] = std::numbers::pi * d;
    section_[static_cast<std::size_t>(e)] = std::numbers::pi * d * d / 4;
    conductance_[static_cast<std::size_t>(e)] =
        element.conductivity * section_[static_cast<std::size_t>(e)];
    // A cell of zero width would divide by zero in the conduction terms.
    if (element.length <= 0) continue;
    const int cells = cellsPerElement[static_cast<std::size_t>(e)];
    // A start of 0.1 and length 0.2 in 4 cells give nodes at 0.15, 0.2, 0.25 and 0.3; the next
    // element goes on from that last node, so a joint is one node.
    for (int i = 1; i <= cells; ++i) {
      // The last node of an element at its end exactly.
      x_.push_back(i == cells ? start + element.length : start + element.length * i / cells);
      cellElement_.push_back(e);
    }
    start += element.length;
  }
  if (model.withContact) load_ = MakeContactLoad(model.hardness, model.force);
}

double PathGrid::Conductance(int cell) const {
  return conductance_[static_cast<std::size_t>(ElementOfCell(cell))];
}

double PathGrid::LineHeat(int e, double t) const {
  const FullPathElement& el = model_.elements[static_cast<std::size_t>(e)];
  const auto i = static_cast<std::size_t>(e);
  // Linear in t, so with a coefficient of 0.004 it falls to zero at 43.15 K and is negative below.
  const double rho = el.resistivity * (1 + el.coefficient * (t - kResistivityReference));
  const double current = model_.current;
  const double te = model_.screenTemperature;
  return current * current * el.skinEffect * rho / section_[i] -
         kStefanBoltzmann * el.emissivity * perimeter_[i] * (t * t * t * t - te * te * te * te);
}

double PathGrid::LineHeatSlope(int e, double t) const {
  const FullPathElement& el = model_.elements[static_cast<std::size_t>(e)];
  const auto i = static_cast<std::size_t>(e);
  const double current = model_.current;
  return current * current * el.skinEffect * el.resistivity * el.coefficient / section_[i] -
         4 * kStefanBoltzmann * el.emissivity * perimeter_[i] * t * t * t;
}

double PathGrid::Floor() const {
  // The 1 K margin keeps a node at the colder of the two temperatures strictly above the floor, as
  // the solver's constraint demands: 300 and 290 K give 289 K.
  return std::min(model_.outletTemperature, model_.screenTemperature) - 1;
}

double PathGrid::ContactResistanceAt(double t0) const {
  const FullPathElement& a = model_.elements[0];
  return ContactResistance(a.resistivity * (1 + a.coefficient * (t0 - kResistivityReference)),
                           load_);
}

double PathGrid::ContactTemperatureAt(double t0) const {
  const FullPathElement& a = model_.elements[0];
  return ComputeContactTemperature(t0, a.resistivity, a.conductivity, section_[0], model_.hardness,
                                   model_.force, model_.current);
}

void PathGrid::Balance(const double* t, double* balance) const {
  const int n = Unknowns();
  const double tc = model_.outletTemperature;
  // The outlet node has a fixed temperature and no entry in t, so index n must not be read from
  // the array.
  const auto at = [&](int node) { return node == n ? tc : t[node]; };
  for (int i = 0; i < n; ++i) balance[i] = 0;
  for (int cell = 0; cell < n; ++cell) {
    const double dx = x_[static_cast<std::size_t>(cell) + 1] - x_[static_cast<std::size_t>(cell)];
    // Positive when the far end is hotter: heat then enters this node and leaves the next, hence
    // the opposite signs below.
    const double flow = Conductance(cell) * (at(cell + 1) - at(cell)) / dx;
    const int e = ElementOfCell(cell);
    // Each end takes half the cell's heat at its own temperature; a joint node thus gets one half
    // from each element's properties.
    balance[cell] += flow + LineHeat(e, t[cell]) * dx / 2;
    if (cell + 1 < n) balance[cell + 1] += -flow + LineHeat(e, t[cell + 1]) * dx / 2;
  }
  if (model_.withContact) {
    const double current = model_.current;
    // With 2e-6 Ohm and 1000 A the contact makes 2 W, of which 1 W enters this half.
    balance[0] += ContactResistanceAt(t[0]) * current * current / 2;
  }
}

void PathGrid::BalanceSlopes(const double* t, double* below, double* diagonal,
                             double* above) const {
  const int n = Unknowns();
  for (int i = 0; i < n; ++i) below[i] = diagonal[i] = above[i] = 0;
  for (int cell = 0; cell < n; ++cell) {
    const double dx = x_[static_cast<std::size_t>(cell) + 1] - x_[static_cast<std::size_t>(cell)];
    const double g = Conductance(cell) / dx;
    const int e = ElementOfCell(cell);
    // The last cell adds only to the diagonal, because the outlet temperature doesn't vary.
    diagonal[cell] += -g + LineHeatSlope(e, t[cell]) * dx / 2;
    if (cell + 1 < n) {
      above[cell] += g;
      below[cell + 1] += g;
      diagonal[cell + 1] += -g + LineHeatSlope(e, t[cell + 1]) * dx / 2;
    }
  }
  if (model_.withContact) {
    // Rk is proportional to the resistivity, which is linear in t0.
    const FullPathElement& a = model_.elements[0];
    const double current = model_.current;
    diagonal[0] += ContactResistance(a.resistivity * a.coefficient, load_) * current * current / 2;
  }
}

std::vector<double> PathGrid::KelvinPerWatt() const {
  const int n = Unknowns();
  std::vector<double> scale(static_cast<std::size_t>(n), 0);
  for (int cell = 0; cell < n; ++cell) {
    // Conductances of 200 and 300 W/K around a node give 0.002 K/W, so 1 W out of balance counts
    // as 0.002 K.
    const double g = Conductance(cell) /
                     (x_[static_cast<std::size_t>(cell) + 1] - x_[static_cast<std::size_t>(cell)]);
    scale[static_cast<std::size_t>(cell)] += g;
    if (cell + 1 < n) scale[static_cast<std::size_t>(cell) + 1] += g;
  }
  for (double& s : scale) s = 1 / s;
  return scale;
}

}  // namespace kalidrox
