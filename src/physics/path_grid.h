#pragma once

#include <vector>

#include "physics/full_path_model.h"
#include "thermal/contact_model.h"

namespace kalidrox {

// The half path cut into cells, each element's length into equal ones, with
// a node at the centre, at each joint and at the outlet. Each node holds the
// heat balance of the stretch from the middle of the cell before it to the
// middle of the cell after it (half a cell at the centre), so the heat flow
// p S dT/dx leaving one cell is the one entering the next, across a joint
// too. The unknowns are the temperatures of the nodes but the last, where
// the temperature is Tc.
class PathGrid {
 public:
  // `cellsPerElement` for A, B and C; an element of zero length gets none.
  PathGrid(const FullPathModel& model, const std::array<int, 3>& cellsPerElement);

  int Unknowns() const { return static_cast<int>(x_.size()) - 1; }
  const std::vector<double>& Positions() const { return x_; }
  // The element (0 A, 1 B, 2 C) of the cell from node i to node i + 1.
  int ElementOfCell(int i) const { return cellElement_[static_cast<std::size_t>(i)]; }
  // p S of the cell's element, W m / K.
  double Conductance(int cell) const;

  // The net heat [W] into each node's stretch for the node temperatures
  // `t` (Unknowns() of them): conduction in from both sides, Joule heat with
  // the resistivity at the node's temperature, minus the radiation to the
  // screen, plus half the contact heat at the centre.
  void Balance(const double* t, double* balance) const;

  // The derivatives of Balance: the three diagonals of its Jacobian.
  void BalanceSlopes(const double* t, double* below, double* diagonal, double* above) const;

  // For each node, 1 / (the sum of the conductances p S / dx to its
  // neighbours) [K/W]: turns a node's balance into kelvin.
  std::vector<double> KelvinPerWatt() const;

  // Rk [Ohm] and the contact temperature [K] at centre temperature `t0`.
  double ContactResistanceAt(double t0) const;
  double ContactTemperatureAt(double t0) const;

  const FullPathModel& Model() const { return model_; }

  // The net heat per length of element e at temperature t [W/m]: the Joule
  // heat less the radiation.
  double LineHeat(int e, double t) const;

  // Below this temperature no node of a steady state lies: a node colder
  // than both the outlet and the screen would gain heat from every side.
  double Floor() const;

 private:
  double LineHeatSlope(int e, double t) const;

  FullPathModel model_;
  std::vector<double> x_;
  std::vector<int> cellElement_;
  std::array<double, 3> section_{}, perimeter_{}, conductance_{};
  ContactLoad load_{};
};

}  // namespace kalidrox
