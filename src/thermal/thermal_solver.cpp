#include "thermal/thermal_solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "thermal/contact_model.h"
#include "thermal/path_solution.h"
#include "thermal/profile.h"

namespace kalidrox {

namespace {

constexpr double kStefanBoltzmann = 5.67e-8;
constexpr double kResistivityReference = 293.15;
constexpr double kTolerance = 0.0002;

// An element with the factors of its formulas that no pass changes worked
// out once. Each is the leading part of a product or a quotient the
// formulas write, which evaluate from the left, so that every pass
// computes exactly what the formulas say.
struct Element {
  double perimeter;    // P
  double section;      // S
  double resistivity;  // r at the reference temperature
  double coefficient;  // alpha
  double heating;      // I^2 k
  double radiating;    // S P sigma e
  double emittance;    // 1 / e
  double conduction;   // S p
};

Element SetUpElement(const DataSet& data, int d, int r, int p, int e, int alpha, int k, double I) {
  const double diameter = data.Value(d);
  const double perimeter = std::numbers::pi * diameter;
  const double section = perimeter * diameter / 4;
  const double emissivity = data.Value(e);
  return {perimeter,
          section,
          data.Value(r),
          data.Value(alpha),
          I * I * data.Value(k),
          section * perimeter * kStefanBoltzmann * emissivity,
          1 / emissivity,
          section * data.Value(p)};
}

double ResistivityAt(const Element& el, double meanTemperature) {
  // Linear in temperature: a coefficient of 0.004 at 393.15 K, 100 K above the reference, gives
  // 1.4 times the reference resistivity.
  return ((meanTemperature - kResistivityReference) * el.coefficient + 1) * el.resistivity;
}

// Te4 is (Te Te)(Te Te).
ElementCoefficients CoefficientsOf(const Element& el, double resistivity, double Te, double Te4) {
  const double saturation = std::sqrt(std::sqrt(Te4 + (el.heating * resistivity) / el.radiating));
  const double radiation = ((saturation * saturation) * (saturation * saturation) - Te4) *
                           kStefanBoltzmann / (el.emittance * (saturation - Te));
  const double decay = std::sqrt(radiation * el.perimeter / el.conduction);
  return {saturation, decay};
}

// The largest of the values. Kept in three running maxima, one for every
// third point, combined at the end: one maximum is a chain of fifty
// comparisons that each wait for the one before. The result is the same
// value, and values it could choose between are equal, so the same bits,
// the profile being positive.
double HighestOf(const ProfileValues& profile) {
  static_assert(kProfilePoints % 3 == 0);
  double first = profile[0], second = profile[1], third = profile[2];
  for (std::size_t n = 3; n < profile.size(); n += 3) {
    first = profile[n] > first ? profile[n] : first;
    second = profile[n + 1] > second ? profile[n + 1] : second;
    third = profile[n + 2] > third ? profile[n + 2] : third;
  }
  return std::max(std::max(first, second), third);
}

// The solver for an observer of static type Observer: for the
// SilentObserver, which is final, every call to it is empty and vanishes.
template <typename Observer>
SolverReport Solve(const DataSet& data, ResultSet& results, Observer& observer, long long passCap) {
  using namespace field;
  const double Tc = data.Value(field::Tc);
  const double Te = data.Value(field::Te);
  const double I = data.Value(field::I);
  const double Te4 = (Te * Te) * (Te * Te);
  const Element A = SetUpElement(data, dA, rA, pA, eA, aA, kA, I);
  const Element B = SetUpElement(data, dB, rB, pB, eB, aB, kB, I);
  const Element C = SetUpElement(data, dC, rC, pC, eC, aC, kC, I);
  const double conductionA = 2 * data.Value(pA) * A.section;  // 2 pA SA
  const bool withContact = data.contact == ContactMode::TAK;
  // The powers of H and F stay the same in every pass.
  const ContactLoad load =
      withContact ? MakeContactLoad(data.Value(H), data.Value(F)) : ContactLoad{};

  double Tz = Tc + Tc;
  double Tprev = Tc;
  double Rk = 0;
  // Solved in place pass after pass: only the last pass's is kept. Not
  // zeroed first, since the two calls below write every member.
  PathSolution solution;
  SetPathGeometry(solution, data.Value(h1), data.Value(h2), data.Value(h3), Tc);
  SolverReport report;
  for (;;) {
    ++report.passes;
    const double Tm = (Tz + Tc) / 2;
    const double rhoA = ResistivityAt(A, Tm);
    const double rhoB = ResistivityAt(B, Tm);
    const double rhoC = ResistivityAt(C, Tm);
    double Pk = 0;
    if (withContact) {
      Rk = ContactResistance(rhoA, load);
      Pk = Rk * I * I;
    }
    observer.ShowCentreTemperature(Tz);

    const ElementCoefficients a = CoefficientsOf(A, rhoA, Te, Te4);
    const ElementCoefficients b = CoefficientsOf(B, rhoB, Te, Te4);
    const ElementCoefficients c = CoefficientsOf(C, rhoC, Te, Te4);
    const double Q = Pk / (conductionA * a.decay);
    SolvePathInPlace(solution, a, b, c, Q);
    if (!std::isfinite(solution.centreTemperature)) {
      report.outcome = SolverOutcome::NonFinite;
      return report;
    }
    Tz = solution.centreTemperature;

    observer.PollKeyboard();
    if (std::abs(Tz - Tprev) <= kTolerance) break;
    if (report.passes >= passCap) {
      report.outcome = SolverOutcome::PassCapReached;
      return report;
    }
    Tprev = Tz;
  }

  double Tk = 0;
  if (withContact) {
    Tk = ComputeContactTemperature(Tz, A.resistivity, data.Value(pA), A.section, data.Value(H),
                                   data.Value(F), I);
  }
  // Kept apart until it is complete, since a failed run leaves the results
  // as they were; not zeroed first, since every value is written.
  ProfileValues profile;
  const auto evaluated = static_cast<std::size_t>(EvaluateProfile(solution, profile));
  for (std::size_t n = 0; n < evaluated; ++n) observer.ShowProfileValue(profile[n]);
  if (evaluated < profile.size()) {
    report.outcome = SolverOutcome::NonFinite;
    return report;
  }
  const double highest = HighestOf(profile);

  results.temperatureProfile.values = profile;
  results.centreTemperature = Tz;
  results.maxTemperature = highest;
  if (withContact) {
    results.contactResistance = Rk;
    results.contactTemperature = Tk;
  }
  observer.SignalEnd();
  return report;
}

}  // namespace

SolverReport SolveThermalModel(const DataSet& data, ResultSet& results,
                               ComputationObserver& observer, long long passCap) {
  return Solve(data, results, observer, passCap);
}

SolverReport SolveThermalModel(const DataSet& data, ResultSet& results, long long passCap) {
  SilentObserver silent;
  return Solve(data, results, silent, passCap);
}

}  // namespace kalidrox
