#pragma once

#include "thermal/hyperbolic.h"

namespace kalidrox {

// Saturation temperature Ts [K] and decay constant m [1/m] of one element
// for the coefficients of one solver pass.
struct ElementCoefficients {
  double saturation;
  double decay;
};

// The closed-form solution of the linearised heat balance of the three
// elements for one solver pass: the transfer sums at the outlet and the
// centre temperature that makes the outlet temperature Tc.
struct PathSolution {
  double h1, h2, h3;
  double lengthB, lengthC;   // h2 - h1, h3 - h2
  double outletTemperature;  // Tc
  ElementCoefficients A, B, C;
  double contactTerm;            // Q
  HyperbolicPair atA, atB, atC;  // of mA h1, mB (h2 - h1), mC (h3 - h2)
  double tanhA, cothA;           // of mA h1
  double N1, N2;                 // at the outlet
  double centreTemperature;      // Tz
};

PathSolution SolvePath(double h1, double h2, double h3, double outletTemperature,
                       ElementCoefficients A, ElementCoefficients B, ElementCoefficients C,
                       double contactTerm);

// The same in place, for a solver that solves one path pass after pass:
// SetPathGeometry writes what stays (the dimensions and the outlet
// temperature) once, SolvePathInPlace only what a pass changes.
void SetPathGeometry(PathSolution& s, double h1, double h2, double h3, double outletTemperature);
void SolvePathInPlace(PathSolution& s, ElementCoefficients A, ElementCoefficients B,
                      ElementCoefficients C, double contactTerm);

// The literal profile formulas below with every factor that stays the same
// along the path worked out once, by the same operations in the same order,
// so that each point costs its own two exponentials and little else. Each
// takes the hyperbolic functions of m y of its stretch (y from the start of
// the stretch, x in A).
class LiteralProfile {
 public:
  explicit LiteralProfile(const PathSolution& s);

  // Inline, so that a loop over the points keeps the factors in registers.
  double InC(HyperbolicPair c) const {
    const double N1 = coshAB_ * c.cosh + sinhBC_ * c.sinh;
    const double N2 = sinhAB_ * c.cosh + coshAC_ * c.sinh;
    return rise_ * (N1 + N2) - Q_ * (tanhA_ * N1 + cothA_ * N2) + TsAB_ * N1 / coshA_ +
           TsBC_ * c.cosh + TsC_;
  }
  double InB(HyperbolicPair b) const {
    const double N1 = coshA_ * b.cosh;
    const double N2 = factorB_ * b.sinh;
    return rise_ * (N1 + N2) - Q_ * (tanhA_ * N1 + cothA_ * N2) + TsAB_ * N1 / coshA_ + TsB_;
  }
  double InA(HyperbolicPair a) const { return rise_ * a.cosh - Q_ * a.sinh + TsA_; }

 private:
  double TsA_, TsB_, TsC_;
  double TsAB_, TsBC_;  // TsA - TsB, TsB - TsC
  double rise_;         // Tz - TsA
  double Q_, tanhA_, cothA_, coshA_, sinhA_;
  // The products that open the transfer sums, before the factors of y.
  double coshAB_;   // a.cosh b.cosh
  double sinhBC_;   // (mB / mC) a.cosh b.sinh
  double sinhAB_;   // (mA / mB) a.sinh b.sinh
  double coshAC_;   // (mA / mC) a.sinh b.cosh
  double factorB_;  // (mA / mB) a.sinh
};

// The profile formulas of each stretch, evaluated as written (one point
// each, by a LiteralProfile). y is the
// distance from the start of the stretch (x - h2 in C, x - h1 in B, x in A).
double LiteralTemperatureInC(const PathSolution& s, double y);
double LiteralTemperatureInB(const PathSolution& s, double y);
double LiteralTemperatureInA(const PathSolution& s, double x);

// True when the rounding error of the formulas above stays far below the
// digits ever shown. They multiply the small difference Tz - TsA by a
// transfer sum that grows like e^(mA h1 + mB LB + mC LC), so long elements
// with large decay constants lose every digit.
bool LiteralProfileIsExact(const PathSolution& s);

}  // namespace kalidrox
