#pragma once

#include <vector>

#include "input/data_set.h"
#include "thermal/computation_observer.h"

namespace kalidrox::thermal_test {

struct ElementValues {
  double d, r, p, e, alpha, k;
};

struct PathValues {
  ElementValues A, B, C;
  double h1, h2, h3;
  double Tc, Te, I;
  double H = 1e9, F = 2000, eE = 0.5;
};

inline DataSet MakeData(const PathValues& v, ContactMode contact) {
  DataSet data;
  using namespace field;
  const auto put = [&](const ElementValues& el, int d, int r, int p, int e, int a, int k) {
    data.Field(d).value = el.d;
    data.Field(r).value = el.r;
    data.Field(p).value = el.p;
    data.Field(e).value = el.e;
    data.Field(a).value = el.alpha;
    data.Field(k).value = el.k;
  };
  put(v.A, dA, rA, pA, eA, aA, kA);
  put(v.B, dB, rB, pB, eB, aB, kB);
  put(v.C, dC, rC, pC, eC, aC, kC);
  data.Field(field::h1).value = v.h1;
  data.Field(field::h2).value = v.h2;
  data.Field(field::h3).value = v.h3;
  data.Field(field::Tc).value = v.Tc;
  data.Field(field::Te).value = v.Te;
  data.Field(field::I).value = v.I;
  data.Field(field::H).value = v.H;
  data.Field(field::F).value = v.F;
  data.Field(field::eE).value = v.eE;
  data.contact = contact;
  return data;
}

// The copper path of the worked example.
inline PathValues WorkedExample() {
  return {{0.05, 1.75e-8, 390, 0.1, 0.0039, 1.1},
          {0.03, 1.75e-8, 390, 0.1, 0.0039, 1.05},
          {0.04, 1.75e-8, 390, 0.1, 0.0039, 1.0},
          0.04, 0.15, 0.3, 350, 320, 2000, 1e9, 2000};
}

// Thin, long, poorly conducting: the literal profile loses its digits.
inline PathValues ThinLongPath(double conductivity) {
  const ElementValues el{0.002, 5e-7, conductivity, 0.8, 0.0039, 1};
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

}  // namespace kalidrox::thermal_test
