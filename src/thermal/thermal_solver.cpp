/*
 * Iterates on the centre temperature Tz until it settles, then derives the profile, its highest
 * value and the contact results. Each pass takes the mean of Tz and Tc, turns it into
 * resistivities, these into saturation temperatures and decay constants, and solves the path in
 * closed form for the next Tz. Everything is gathered in locals and copied to the ResultSet only
 * after the last check that can fail.
 */
#include "thermal/thermal_solver.h"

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

struct Element {
  double perimeter;     // P
  double section;       // S
  double resistivity;   // r at the reference temperature
  double conductivity;  // p
  double emissivity;    // e
  double coefficient;   // alpha
  double skinEffect;    // k
};

// The int parameters are field numbers looked up in the data set, not the values themselves. A
// diameter of 2 gives a perimeter of 6.283 and a section of 6.283 * 2 / 4 = 3.142.
Element SetUpElement(const DataSet& data, int d, int r, int p, int e, int alpha, int k) {
  const double diameter = data.Value(d);
  const double perimeter = std::numbers::pi * diameter;
  return {perimeter,     perimeter * diameter / 4, data.Value(r), data.Value(p),
          data.Value(e), data.Value(alpha),        data.Value(k)};
}

double ResistivityAt(const Element& el, double meanTemperature) {
  // Linear in temperature: a coefficient of 0.004 at 393.15 K, 100 K above the reference, gives
  // 1.4 times the reference resistivity.
  return ((meanTemperature - kResistivityReference) * el.coefficient + 1) * el.resistivity;
}

ElementCoefficients CoefficientsOf(const Element& el, double resistivity, double Te, double I) {
  // Saturation is where the heat made per metre, I^2 k r / S, equals the net radiation P e sigma
  // (Ts^4 - Te^4); two square roots take the fourth root.
  const double saturation =
      std::sqrt(std::sqrt((Te * Te) * (Te * Te) + (I * I * el.skinEffect * resistivity) /
                                                      (el.section * el.perimeter *
                                                       kStefanBoltzmann * el.emissivity)));
  // Radiation made linear: the heat flux at saturation divided by Ts - Te. Needs a saturation
  // above Te, since equality makes it 0 / 0.
  const double radiation =
      ((saturation * saturation) * (saturation * saturation) - (Te * Te) * (Te * Te)) *
      kStefanBoltzmann / ((1 / el.emissivity) * (saturation - Te));
  const double decay =
      std::sqrt(radiation * el.perimeter / (el.section * el.conductivity));
  return {saturation, decay};
}

}  // namespace

SolverReport SolveThermalModel(const DataSet& data, ResultSet& results,
                               ComputationObserver& observer, long long passCap) {
  using namespace field;
  const Element A = SetUpElement(data, dA, rA, pA, eA, aA, kA);
  const Element B = SetUpElement(data, dB, rB, pB, eB, aB, kB);
  const Element C = SetUpElement(data, dC, rC, pC, eC, aC, kC);
  // The field:: prefix is needed: inside its own initialiser a bare Tc would already mean the new
  // local.
  const double Tc = data.Value(field::Tc);
  const double Te = data.Value(field::Te);
  const double I = data.Value(field::I);
  const double h1 = data.Value(field::h1), h2 = data.Value(field::h2), h3 = data.Value(field::h3);
  const bool withContact = data.contact == ContactMode::TAK;
  // The powers of H and F stay the same in every pass.
  const ContactLoad load = withContact ? MakeContactLoad(data.Value(H), data.Value(F))
                                       : ContactLoad{};

  // The first mean is 1.5 Tc: for Tc = 300 the guess is 600 and Tm is 450. Tprev starts at Tc, so
  // the first settling test compares the new Tz with Tc, not with the guess.
  double Tz = Tc + Tc;
  double Tprev = Tc;
  double Rk = 0;
  PathSolution solution{};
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

    const ElementCoefficients a = CoefficientsOf(A, rhoA, Te, I);
    const ElementCoefficients b = CoefficientsOf(B, rhoB, Te, I);
    const ElementCoefficients c = CoefficientsOf(C, rhoC, Te, I);
    // The slope at the centre is -Q mA, so half of the contact power Pk is conducted into A.
    const double Q = Pk / (2 * A.conductivity * A.section * a.decay);
    solution = SolvePath(h1, h2, h3, Tc, a, b, c, Q);
    // Tested before the settling test, because a NaN fails every <= and would keep the loop going
    // up to the pass cap.
    if (!std::isfinite(solution.centreTemperature)) {
      report.outcome = SolverOutcome::NonFinite;
      return report;
    }
    Tz = solution.centreTemperature;

    observer.PollKeyboard();
    if (std::abs(Tz - Tprev) <= kTolerance) break;
    // Comes after the settling test, so a computation that settles on the very last permitted pass
    // still counts as converged.
    if (report.passes >= passCap) {
      report.outcome = SolverOutcome::PassCapReached;
      return report;
    }
    Tprev = Tz;
  }

  double Tk = 0;
  if (withContact) {
    Tk = ComputeContactTemperature(Tz, A.resistivity, A.conductivity, A.section, data.Value(H),
                                   data.Value(F), I);
  }
  TemperatureProfile profile;
  if (!EvaluateProfile(solution, profile, observer)) {
    report.outcome = SolverOutcome::NonFinite;
    return report;
  }
  double highest = profile.At(1);
  for (int j = 2; j <= kProfilePoints; ++j) {
    if (profile.At(j) > highest) highest = profile.At(j);
  }

  results.temperatureProfile = profile;
  results.centreTemperature = Tz;
  results.maxTemperature = highest;
  if (withContact) {
    results.contactResistance = Rk;
    results.contactTemperature = Tk;
  }
  observer.SignalEnd();
  return report;
}

}  // namespace kalidrox
