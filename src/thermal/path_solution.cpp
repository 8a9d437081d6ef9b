/*
 * Solves the steady temperature along three joined stretches A, B and C, which end at h1, h2 and
 * h3 from the centre. SolvePath finds the centre temperature that makes the profile meet the given
 * outlet temperature at h3, and keeps the factors that the three temperature functions need
 * afterwards. Those functions evaluate the profile from the centre outwards, and
 * LiteralProfileIsExact tells whether rounding leaves them accurate enough.
 */
#include "thermal/path_solution.h"

#include <cmath>
#include <limits>


namespace kalidrox {

namespace {

// Far below the 0.001 K the results table shows.
constexpr double kExactProfileError = 1e-8;

}  // namespace

PathSolution SolvePath(double h1, double h2, double h3, double outletTemperature,
                       ElementCoefficients A, ElementCoefficients B, ElementCoefficients C,
                       double contactTerm) {
  PathSolution s{};
  s.h1 = h1;
  s.h2 = h2;
  s.h3 = h3;
  s.outletTemperature = outletTemperature;
  s.A = A;
  s.B = B;
  s.C = C;
  s.contactTerm = contactTerm;

  // The three decays and h1 must not be 0, as the decays of B and C are divisors and tanhA is
  // inverted below. A stretch B of no length is fine: its cosh is 1 and its sinh 0, so it drops
  // out of the sums.
  const double mA = A.decay, mB = B.decay, mC = C.decay;
  s.atA = CoshSinh(mA * h1);
  s.atB = CoshSinh(mB * (h2 - h1));
  s.atC = CoshSinh(mC * (h3 - h2));
  const HyperbolicPair& a = s.atA;
  const HyperbolicPair& b = s.atB;
  const HyperbolicPair& c = s.atC;
  // N1 gathers the products with cosh of A and N2 those with sinh of A. The ratios of the decays
  // keep the slope of the temperature continuous where two stretches join.
  s.N1 = a.cosh * b.cosh * c.cosh + (mB / mC) * a.cosh * b.sinh * c.sinh;
  s.N2 = (mA / mB) * a.sinh * b.sinh * c.cosh + (mA / mC) * a.sinh * b.cosh * c.sinh;
  s.tanhA = a.sinh / a.cosh;
  s.cothA = 1 / s.tanhA;

  const double TsA = A.saturation, TsB = B.saturation, TsC = C.saturation;
  const double Q = contactTerm;
  const double Tc = outletTemperature;
  // This is LiteralTemperatureInC at y = h3 - h2, set equal to Tc and solved for the centre
  // temperature, so a change to either formula must be made in both.
  s.centreTemperature =
      Q * (s.tanhA * s.N1 + s.cothA * s.N2) / (s.N1 + s.N2) + TsA -
      ((TsA - TsB) * s.N1 / a.cosh + (TsB - TsC) * c.cosh + TsC - Tc) / (s.N1 + s.N2);
  return s;
}

// y is measured from h2, where C begins. At y = 0 the terms in TsC cancel and the result is the
// temperature at the end of B.
double LiteralTemperatureInC(const PathSolution& s, double y) {
  const double mA = s.A.decay, mB = s.B.decay, mC = s.C.decay;
  const double TsA = s.A.saturation, TsB = s.B.saturation, TsC = s.C.saturation;
  const HyperbolicPair& a = s.atA;
  const HyperbolicPair& b = s.atB;
  const HyperbolicPair c = CoshSinh(mC * y);
  const double N1 = a.cosh * b.cosh * c.cosh + (mB / mC) * a.cosh * b.sinh * c.sinh;
  const double N2 = (mA / mB) * a.sinh * b.sinh * c.cosh + (mA / mC) * a.sinh * b.cosh * c.sinh;
  return (s.centreTemperature - TsA) * (N1 + N2) -
         s.contactTerm * (s.tanhA * N1 + s.cothA * N2) + (TsA - TsB) * N1 / a.cosh +
         (TsB - TsC) * c.cosh + TsC;
}

// y is measured from h1; at y = 0 the result equals that of LiteralTemperatureInA at h1.
double LiteralTemperatureInB(const PathSolution& s, double y) {
  const double mA = s.A.decay, mB = s.B.decay;
  const double TsA = s.A.saturation, TsB = s.B.saturation;
  const HyperbolicPair& a = s.atA;
  const HyperbolicPair b = CoshSinh(mB * y);
  const double N1 = a.cosh * b.cosh;
  const double N2 = (mA / mB) * a.sinh * b.sinh;
  return (s.centreTemperature - TsA) * (N1 + N2) -
         s.contactTerm * (s.tanhA * N1 + s.cothA * N2) + (TsA - TsB) * N1 / a.cosh + TsB;
}

// At x = 0 this gives the centre temperature itself, and the contact term makes the profile fall
// from there.
double LiteralTemperatureInA(const PathSolution& s, double x) {
  const HyperbolicPair a = CoshSinh(s.A.decay * x);
  return (s.centreTemperature - s.A.saturation) * a.cosh - s.contactTerm * a.sinh +
         s.A.saturation;
}

bool LiteralProfileIsExact(const PathSolution& s) {
  const double TsA = s.A.saturation, TsB = s.B.saturation, TsC = s.C.saturation;
  // The transfer sums grow along the path, so their outlet values bound
  // every term of every stretch.
  const double growth = s.N1 + s.N2;
  const double largestTerm =
      (std::abs(s.centreTemperature) + std::abs(TsA) + std::abs(TsA - TsB) + std::abs(TsB - TsC)) *
          growth +
      s.contactTerm * (s.tanhA * s.N1 + s.cothA * s.N2);
  // With an epsilon of about 2.2e-16 the terms may reach about 4.5e7. An infinite or NaN sum fails
  // the comparison and gives false.
  return largestTerm * std::numeric_limits<double>::epsilon() <= kExactProfileError;
}

}  // namespace kalidrox
