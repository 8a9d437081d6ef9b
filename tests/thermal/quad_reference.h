/*
 * Iterates the centre temperature of a path in quad precision until two passes agree, then
 * evaluates the profile at 51 points. Each pass takes the resistivities at the mean of centre and
 * outlet, derives the saturation temperature and decay of each element from them, and solves for a
 * new centre temperature. The profile uses the quantities of the last pass.
 */
#pragma once

#include <quadmath.h>

#include <array>

#include "thermal_test_data.h"

namespace kalidrox::support {

// The model's formulas transcribed once more, straight from their
// definitions, in 113-bit arithmetic: the literal profile keeps enough
// digits there for paths whose transfer sums reach 1e20.
struct QuadResult {
  bool converged = false;
  int passes = 0;
  __float128 centre = 0;
  std::array<__float128, 51> profile{};
};

inline QuadResult QuadReferenceSolve(const PathValues& v, bool contact) {
  using Q = __float128;
  const Q pi = acosq(-1);
  const Q sigma = 5.67e-8;
  const ElementValues el[3] = {v.A, v.B, v.C};
  Q P[3], S[3];
  for (int i = 0; i < 3; ++i) {
    P[i] = pi * Q(el[i].d);
    S[i] = P[i] * Q(el[i].d) / 4;
  }
  const Q Tc = v.Tc, Te = v.Te, I = v.I, h1 = v.h1, h2 = v.h2, h3 = v.h3;
  const Q L[3] = {h1, h2 - h1, h3 - h2};
  const Q Te4 = Te * Te * Te * Te;
  // Starts from twice the outlet temperature: for Tc = 350 the first mean is (700 + 350) / 2 =
  // 525.
  Q Ts[3], m[3], Qc = 0, Tz = 2 * Tc, Tprev = Tc;
  QuadResult out;
  for (out.passes = 1; out.passes < 100000; ++out.passes) {
    const Q Tm = (Tz + Tc) / 2;
    Q rho[3];
    for (int i = 0; i < 3; ++i) rho[i] = ((Tm - Q(293.15)) * Q(el[i].alpha) + 1) * Q(el[i].r);
    Q Pk = 0;
    // Without a contact Pk and so Qc stay 0, and their terms drop out below.
    if (contact) {
      Pk = 280 * rho[0] * powq(Q(v.H), Q(0.1875)) / powq(Q(v.F), Q(0.6)) * I * I;
    }
    for (int i = 0; i < 3; ++i) {
      Ts[i] = sqrtq(sqrtq(Te4 + I * I * Q(el[i].k) * rho[i] / (S[i] * P[i] * sigma * Q(el[i].e))));
      // Needs Ts[i] to differ from Te, and so a current above 0; otherwise this is 0 / 0.
      const Q g = Q(el[i].e) * sigma * (Ts[i] * Ts[i] * Ts[i] * Ts[i] - Te4) / (Ts[i] - Te);
      m[i] = sqrtq(g * P[i] / (S[i] * Q(el[i].p)));
    }
    const Q a = m[0] * L[0], b = m[1] * L[1], c = m[2] * L[2];
    const Q N1 = coshq(a) * coshq(b) * coshq(c) + m[1] / m[2] * coshq(a) * sinhq(b) * sinhq(c);
    const Q N2 =
        m[0] / m[1] * sinhq(a) * sinhq(b) * coshq(c) + m[0] / m[2] * sinhq(a) * coshq(b) * sinhq(c);
    Qc = Pk / (2 * Q(el[0].p) * S[0] * m[0]);
    // Dividing by tanh(a) needs h1 > 0.
    Tz = Qc * (tanhq(a) * N1 + N2 / tanhq(a)) / (N1 + N2) + Ts[0] -
         ((Ts[0] - Ts[1]) * N1 / coshq(a) + (Ts[1] - Ts[2]) * coshq(c) + Ts[2] - Tc) / (N1 + N2);
    if (fabsq(Tz - Tprev) <= Q(0.0002)) {
      out.converged = true;
      break;
    }
    Tprev = Tz;
  }
  out.centre = Tz;
  const Q a = m[0] * h1, b = m[1] * L[1];
  for (int j = 1; j <= 51; ++j) {
    // The last point is set to h3 itself, since 50 steps of h3 / 50 may round to a neighbour of
    // it.
    const Q x = j == 51 ? h3 : h3 / 50 * (j - 1);
    Q T;
    if (x >= h2) {
      const Q c = m[2] * (x - h2);
      const Q N1 = coshq(a) * coshq(b) * coshq(c) + m[1] / m[2] * coshq(a) * sinhq(b) * sinhq(c);
      const Q N2 = m[0] / m[1] * sinhq(a) * sinhq(b) * coshq(c) +
                   m[0] / m[2] * sinhq(a) * coshq(b) * sinhq(c);
      // The formula for Tz solved the other way: at x = h3 it gives Tc back.
      T = (Tz - Ts[0]) * (N1 + N2) - Qc * (tanhq(a) * N1 + N2 / tanhq(a)) +
          (Ts[0] - Ts[1]) * N1 / coshq(a) + (Ts[1] - Ts[2]) * coshq(c) + Ts[2];
    } else if (x >= h1) {
      const Q y = m[1] * (x - h1);
      const Q N1 = coshq(a) * coshq(y);
      const Q N2 = m[0] / m[1] * sinhq(a) * sinhq(y);
      T = (Tz - Ts[0]) * (N1 + N2) - Qc * (tanhq(a) * N1 + N2 / tanhq(a)) +
          (Ts[0] - Ts[1]) * N1 / coshq(a) + Ts[1];
    } else {
      T = (Tz - Ts[0]) * coshq(m[0] * x) - Qc * sinhq(m[0] * x) + Ts[0];
    }
    out.profile[static_cast<std::size_t>(j - 1)] = T;
  }
  return out;
}

}  // namespace kalidrox::support
