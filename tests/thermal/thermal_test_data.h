/*
 * Builds the inputs for the thermal tests and records what the solver reports. PathValues is a
 * plain set of numbers that a test copies and alters; MakeData then turns it, with a contact mode,
 * into the DataSet the solver takes. The numbers are doubles often set by position, so reordering
 * members would still compile but silently shift the data.
 */
#pragma once

#include <vector>

#include "input/data_set.h"
#include "support/data_values.h"
#include "support/worked_example.h"
#include "thermal/computation_observer.h"

namespace kalidrox::support {

struct ElementValues {
  double d, r, p, e, alpha, k;
};

struct PathValues {
  ElementValues A, B, C;
  double h1, h2, h3;
  double Tc, Te, I;
  // Defaults let a positional list stop at I, as in ThinLongPath.
  double H = 1e9, F = 2000, eE = 0.5;
};

inline DataSet MakeData(const PathValues& v, ContactMode contact) {
  using namespace field;
  return support::DataWithValues(
      {{dA, v.A.d}, {rA, v.A.r}, {pA, v.A.p}, {eA, v.A.e}, {aA, v.A.alpha}, {kA, v.A.k},
       {dB, v.B.d}, {rB, v.B.r}, {pB, v.B.p}, {eB, v.B.e}, {aB, v.B.alpha}, {kB, v.B.k},
       {dC, v.C.d}, {rC, v.C.r}, {pC, v.C.p}, {eC, v.C.e}, {aC, v.C.alpha}, {kC, v.C.k},
       {h1, v.h1},  {h2, v.h2},  {h3, v.h3},  {Tc, v.Tc},  {Te, v.Te},      {I, v.I},
       {H, v.H},    {F, v.F},    {eE, v.eE}},
      contact);
}

// The copper path of the worked example.
inline PathValues WorkedExample() {
  using namespace field;
  // The mode given here is not kept: PathValues has no field for it, and MakeData sets it
  // afterwards.
  const DataSet data = support::WorkedExampleData(ContactMode::TAK);
  const auto element = [&data](int d, int r, int p, int e, int alpha, int k) {
    return ElementValues{data.Value(d), data.Value(r),     data.Value(p),
                         data.Value(e), data.Value(alpha), data.Value(k)};
  };
  return {element(dA, rA, pA, eA, aA, kA),
          element(dB, rB, pB, eB, aB, kB),
          element(dC, rC, pC, eC, aC, kC),
          data.Value(h1),
          data.Value(h2),
          data.Value(h3),
          data.Value(Tc),
          data.Value(Te),
          data.Value(I),
          data.Value(H),
          data.Value(F),
          data.Value(eE)};
}

// Thin, long, poorly conducting: the literal profile loses its digits.
inline PathValues ThinLongPath(double conductivity) {
  const ElementValues el{0.002, 5e-7, conductivity, 0.8, 0.0039, 1};
  // Equal limits of 0.5 make A the whole path; the last three numbers are Tc, Te and I.
  return {el, el, el, 0.5, 0.5, 0.5, 350, 320, 20};
}

// Everything the solver reports, in order.
struct RecordingObserver final : ComputationObserver {
  std::vector<double> centreShown;
  std::vector<double> profileShown;
  int polls = 0;
  int ends = 0;

  void ShowCentreTemperature(double t) override { centreShown.push_back(t); }
  void PollKeyboard() override { ++polls; }
  void ShowProfileValue(double t) override { profileShown.push_back(t); }
  void SignalEnd() override { ++ends; }
};

}  // namespace kalidrox::support
