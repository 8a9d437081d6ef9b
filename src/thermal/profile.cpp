#include "thermal/profile.h"

#include <cmath>

#include "thermal/stable_profile.h"

namespace kalidrox {

namespace {

constexpr int kIntervals = kProfilePoints - 1;

// Point j of the profile from `temperature(stretch, y)`, y measured from
// the start of the stretch. The profile's form is chosen once, outside the
// loop over the points.
template <typename Temperature>
int EvaluatePoints(const PathSolution& s, TemperatureProfile& profile, Temperature temperature) {
  const double interval = s.h3 / kIntervals;
  for (int j = 1; j <= kProfilePoints; ++j) {
    double t;
    // The last point lies at x = h3 exactly, whatever (h3 / 50) * 50 gives.
    if (j == kProfilePoints) {
      t = temperature(StableProfile::C, s.h3 - s.h2);
    } else {
      const double x = interval * (j - 1);
      if (x >= s.h2) {
        t = temperature(StableProfile::C, x - s.h2);
      } else if (x >= s.h1) {
        t = temperature(StableProfile::B, x - s.h1);
      } else {
        t = temperature(StableProfile::A, x);
      }
    }
    if (!std::isfinite(t)) return j - 1;
    profile.At(j) = t;
  }
  return kProfilePoints;
}

}  // namespace

int EvaluateProfile(const PathSolution& s, TemperatureProfile& profile) {
  if (!LiteralProfileIsExact(s)) {
    const StableProfile stable(s);
    return EvaluatePoints(s, profile, [&](StableProfile::Stretch stretch, double y) {
      return stable.Temperature(stretch, y);
    });
  }
  const LiteralProfile literal(s);
  return EvaluatePoints(s, profile, [&](StableProfile::Stretch stretch, double y) {
    switch (stretch) {
      case StableProfile::C: return literal.InC(y);
      case StableProfile::B: return literal.InB(y);
      case StableProfile::A: break;
    }
    return literal.InA(y);
  });
}

}  // namespace kalidrox
