#include "thermal/stable_profile.h"

#include <cmath>

namespace kalidrox {

StableProfile::StableProfile(const PathSolution& s) {
  length_ = {s.h1, s.h2 - s.h1, s.h3 - s.h2};
  decay_ = {s.A.decay, s.B.decay, s.C.decay};
  saturation_ = {s.A.saturation, s.B.saturation, s.C.saturation};

  // fade[i] = e^(-m L) of stretch i. On stretch i the far-end coefficient
  // is tied to the near-end one by b = link a + shift, |link| <= fade.
  std::array<double, 3> fade{}, link{}, shift{}, spread{};
  for (int i = 0; i < 3; ++i) fade[i] = std::exp(-decay_[i] * length_[i]);

  // Outlet: T(h3) = Tc.
  link[C] = -fade[C];
  shift[C] = s.outletTemperature - saturation_[C];
  for (int i = B; i >= A; --i) {
    const int j = i + 1;
    // At the joint, temperature and slope continue into stretch j.
    const double same = 1 + fade[j] * link[j];
    spread[j] = 1 - fade[j] * link[j];
    const double ratio = same / spread[j] * (decay_[i] / decay_[j]);
    const double level = (saturation_[j] - saturation_[i]) + 2 * fade[j] * shift[j] / spread[j];
    link[i] = -fade[i] * (1 - ratio) / (1 + ratio);
    shift[i] = level / (1 + ratio);
  }

  // Centre: slope -Q mA.
  nearCoefficient_[A] = (s.contactTerm + fade[A] * shift[A]) / (1 - fade[A] * link[A]);
  farCoefficient_[A] = link[A] * nearCoefficient_[A] + shift[A];
  for (int j = B; j <= C; ++j) {
    const int i = j - 1;
    const double slopeAtJoint = farCoefficient_[i] - nearCoefficient_[i] * fade[i];
    nearCoefficient_[j] = (fade[j] * shift[j] - decay_[i] / decay_[j] * slopeAtJoint) / spread[j];
    farCoefficient_[j] = link[j] * nearCoefficient_[j] + shift[j];
  }
}

double StableProfile::Temperature(Stretch stretch, double y) const {
  const Exponents exponents = ExponentsAt(stretch, y);
  return TemperatureOf(stretch, std::exp(exponents.towardsStart), std::exp(exponents.towardsEnd));
}

StableProfile::Exponents StableProfile::ExponentsAt(Stretch stretch, double y) const {
  const auto i = static_cast<std::size_t>(stretch);
  return {-decay_[i] * y, -decay_[i] * (length_[i] - y)};
}

double StableProfile::TemperatureOf(Stretch stretch, double nearFade, double farFade) const {
  const auto i = static_cast<std::size_t>(stretch);
  return saturation_[i] + nearCoefficient_[i] * nearFade + farCoefficient_[i] * farFade;
}

}  // namespace kalidrox
