#pragma once

#include <cmath>

namespace kalidrox {

// The hyperbolic functions of the thermal model, written out from the
// exponential. Both e^-x and e^x are always formed, so an argument past the
// exponential's range gives a non-finite result in all four functions, which
// the solver then detects; named with capitals to stay clear of <cmath>.

// cosh and sinh of one argument from the same two exponentials.
struct HyperbolicPair {
  double cosh;
  double sinh;
};

// From e^-x and e^x, for a caller that forms the exponentials itself.
inline HyperbolicPair CoshSinhOf(double down, double up) {
  return {(up + down) * 0.5, (up - down) * 0.5};
}

inline HyperbolicPair CoshSinh(double x) { return CoshSinhOf(std::exp(-x), std::exp(x)); }

inline double Cosh(double x) { return CoshSinh(x).cosh; }
inline double Sinh(double x) { return CoshSinh(x).sinh; }
inline double Tanh(double x) {
  const HyperbolicPair h = CoshSinh(x);
  return h.sinh / h.cosh;
}
inline double Coth(double x) { return 1 / Tanh(x); }

}  // namespace kalidrox
