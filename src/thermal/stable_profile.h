#pragma once

#include <array>

#include "thermal/path_solution.h"

namespace kalidrox {

// The same solution as the literal profile formulas, written so that no
// digit is lost however long the elements are: on each stretch the
// temperature above saturation is a e^(-m y) + b e^(-m (L - y)), two
// exponentials that decay away from the stretch's ends and never exceed 1.
// The outlet condition is carried inwards to the centre as a relation
// between a and b of each stretch, and the coefficients then follow from the
// centre outwards; every quantity stays of the size of the temperatures.
class StableProfile {
 public:
  enum Stretch { A = 0, B = 1, C = 2 };

  explicit StableProfile(const PathSolution& s);

  // y is the distance from the start of the stretch.
  double Temperature(Stretch stretch, double y) const;

  // The same in two steps, for a caller that forms the exponentials
  // itself: the exponents at y, -m y and -m (L - y), and the temperature
  // from their exponentials.
  struct Exponents {
    double towardsStart;
    double towardsEnd;
  };
  Exponents ExponentsAt(Stretch stretch, double y) const;
  double TemperatureOf(Stretch stretch, double nearFade, double farFade) const;
  double CentreTemperature() const { return Temperature(A, 0); }

 private:
  std::array<double, 3> length_{}, decay_{}, saturation_{};
  // a and b of each stretch: of the exponentials anchored at its start and
  // at its far end.
  std::array<double, 3> nearCoefficient_{}, farCoefficient_{};
};

}  // namespace kalidrox
