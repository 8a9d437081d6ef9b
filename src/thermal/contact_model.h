#pragma once

namespace kalidrox {

// The contact laws of a path with a contact in its centre: the resistance of
// the pressed faces and the temperature of their contact spots.

// H^0.1875 and F^0.6, which do not change while the solver iterates.
struct ContactLoad {
  double hardnessPower;  // H^0.1875
  double forcePower;     // F^0.6
};

ContactLoad MakeContactLoad(double hardness, double force);

// Rk [Ohm] from the resistivity of element A at the working temperature.
// Inline: the solver asks for it in every pass.
inline double ContactResistance(double resistivityA, const ContactLoad& load) {
  return 280 * resistivityA * load.hardnessPower / load.forcePower;
}
double ContactResistance(double resistivityA, double hardness, double force);

// Tk [K]: the centre temperature plus the rise in the n contact spots.
// rA is the resistivity as entered, SA the cross-section of element A.
double ComputeContactTemperature(double centreTemperature, double rA, double pA, double SA,
                                 double hardness, double force, double current);

}  // namespace kalidrox
