/*
 * Solves the three joined elements for the centre temperature, then evaluates the temperature at
 * points along them from that solution. The geometry has to be set before a pass is solved, and a
 * LiteralProfile built only after it, since each reads what the step before stored in
 * PathSolution. A separate estimate tells whether rounding leaves the literal formulas usable.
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
  SetPathGeometry(s, h1, h2, h3, outletTemperature);
  SolvePathInPlace(s, A, B, C, contactTerm);
  return s;
}

void SetPathGeometry(PathSolution& s, double h1, double h2, double h3, double outletTemperature) {
  s.h1 = h1;
  s.h2 = h2;
  s.h3 = h3;
  s.lengthB = h2 - h1;
  s.lengthC = h3 - h2;
  s.outletTemperature = outletTemperature;
}

// All three decays and h1 must be non-zero. With mA h1 = 0, for example, cothA is infinite while
// N2 is 0, and their product turns the centre temperature into NaN.
void SolvePathInPlace(PathSolution& s, ElementCoefficients A, ElementCoefficients B,
                      ElementCoefficients C, double contactTerm) {
  s.A = A;
  s.B = B;
  s.C = C;
  s.contactTerm = contactTerm;

  const double mA = A.decay, mB = B.decay, mC = C.decay;
  s.atA = CoshSinh(mA * s.h1);
  s.atB = CoshSinh(mB * s.lengthB);
  s.atC = CoshSinh(mC * s.lengthC);
  const HyperbolicPair& a = s.atA;
  const HyperbolicPair& b = s.atB;
  const HyperbolicPair& c = s.atC;
  // With equal decays the two sums reduce to cosh a cosh(b + c) and sinh a sinh(b + c), which
  // together give cosh(a + b + c).
  s.N1 = a.cosh * b.cosh * c.cosh + (mB / mC) * a.cosh * b.sinh * c.sinh;
  s.N2 = (mA / mB) * a.sinh * b.sinh * c.cosh + (mA / mC) * a.sinh * b.cosh * c.sinh;
  s.tanhA = a.sinh / a.cosh;
  s.cothA = 1 / s.tanhA;

  const double TsA = A.saturation, TsB = B.saturation, TsC = C.saturation;
  const double Q = contactTerm;
  const double Tc = s.outletTemperature;
  // This is the formula of stretch C taken at the outlet, set equal to Tc and solved for Tz. With
  // Q = 0, all saturations 400, Tc = 300 and N1 + N2 = 2 it gives 400 - 100 / 2 = 350.
  s.centreTemperature =
      Q * (s.tanhA * s.N1 + s.cothA * s.N2) / (s.N1 + s.N2) + TsA -
      ((TsA - TsB) * s.N1 / a.cosh + (TsB - TsC) * c.cosh + TsC - Tc) / (s.N1 + s.N2);
}

// Each product is the leading part of the one the formula writes, which
// multiplies from the left: a.cosh * b.cosh * c.cosh is
// (a.cosh * b.cosh) * c.cosh, so the part in brackets can be kept.
LiteralProfile::LiteralProfile(const PathSolution& s)
    : TsA_(s.A.saturation),
      TsB_(s.B.saturation),
      TsC_(s.C.saturation),
      TsAB_(TsA_ - TsB_),
      TsBC_(TsB_ - TsC_),
      rise_(s.centreTemperature - TsA_),
      Q_(s.contactTerm),
      tanhA_(s.tanhA),
      cothA_(s.cothA),
      coshA_(s.atA.cosh),
      sinhA_(s.atA.sinh),
      coshAB_(coshA_ * s.atB.cosh),
      sinhBC_((s.B.decay / s.C.decay) * coshA_ * s.atB.sinh),
      sinhAB_((s.A.decay / s.B.decay) * sinhA_ * s.atB.sinh),
      coshAC_((s.A.decay / s.C.decay) * sinhA_ * s.atB.cosh),
      factorB_((s.A.decay / s.B.decay) * sinhA_) {}

// Works out all the factors anew for a single point; a loop over many points should keep one
// LiteralProfile instead.
double LiteralTemperatureInC(const PathSolution& s, double y) {
  return LiteralProfile(s).InC(CoshSinh(s.C.decay * y));
}

double LiteralTemperatureInB(const PathSolution& s, double y) {
  return LiteralProfile(s).InB(CoshSinh(s.B.decay * y));
}

double LiteralTemperatureInA(const PathSolution& s, double x) {
  return LiteralProfile(s).InA(CoshSinh(s.A.decay * x));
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
  // Terms of 1e6 give an error near 2.2e-10 and pass; terms of 1e8 give 2.2e-8 and do not. NaN
  // fails the comparison too, so EvaluateProfile then takes the stable form.
  return largestTerm * std::numeric_limits<double>::epsilon() <= kExactProfileError;
}

}  // namespace kalidrox
