/*
 * Evaluates the contact laws, forming each power as exp(log(x) * p). Hardness and force must
 * therefore be positive: a negative one gives NaN, and a zero force makes the resistance divide by
 * zero.
 */
#include "thermal/contact_model.h"

#include <cmath>
#include <numbers>

namespace kalidrox {

ContactLoad MakeContactLoad(double hardness, double force) {
  const double forcePower = std::exp(std::log(force) * 0.6);
  const double hardnessPower = std::exp(std::log(hardness) * 0.1875);
  return {hardnessPower, forcePower};
}

double ContactResistance(double resistivityA, double hardness, double force) {
  return ContactResistance(resistivityA, MakeContactLoad(hardness, force));
}

// n stays a real number, not a whole count. The rise grows with the square of the current and
// vanishes at a = b, that is when force / hardness equals SA.
double ComputeContactTemperature(double centreTemperature, double rA, double pA, double SA,
                                 double hardness, double force, double current) {
  constexpr double kPi = std::numbers::pi;
  constexpr double kEightPiSquared = 78.9568352087;
  const double n = std::exp(std::log(hardness) * 0.625) * 2.5e-5 * std::exp(std::log(force) * 0.2);
  const double b = std::sqrt(SA / (n * kPi));
  const double a = std::sqrt(force / (n * kPi * hardness));
  return rA * current * current * (b - a) * (b - a) /
             (kEightPiSquared * n * n * pA * a * a * b * b) +
         centreTemperature;
}

}  // namespace kalidrox
