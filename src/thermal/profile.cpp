#include "thermal/profile.h"

#include <cmath>
#include <optional>

#include "thermal/stable_profile.h"

namespace kalidrox {

namespace {

struct PointPlace {
  StableProfile::Stretch stretch;
  double y;  // from the start of the stretch
};

PointPlace PlaceOfPoint(const PathSolution& s, int j) {
  const double x = ProfileDistance(s.h3, j);
  // The outlet lies in C however the lengths compare.
  if (j == kProfilePoints || x >= s.h2) return {StableProfile::C, x - s.h2};
  if (x >= s.h1) return {StableProfile::B, x - s.h1};
  return {StableProfile::A, x};
}

double LiteralTemperature(const PathSolution& s, PointPlace place) {
  switch (place.stretch) {
    case StableProfile::C: return LiteralTemperatureInC(s, place.y);
    case StableProfile::B: return LiteralTemperatureInB(s, place.y);
    case StableProfile::A: break;
  }
  return LiteralTemperatureInA(s, place.y);
}

}  // namespace

bool EvaluateProfile(const PathSolution& s, TemperatureProfile& profile,
                     ComputationObserver& observer) {
  std::optional<StableProfile> stable;
  if (!LiteralProfileIsExact(s)) stable.emplace(s);
  for (int j = 1; j <= kProfilePoints; ++j) {
    const PointPlace place = PlaceOfPoint(s, j);
    const double t = stable ? stable->Temperature(place.stretch, place.y)
                            : LiteralTemperature(s, place);
    if (!std::isfinite(t)) return false;
    profile.At(j) = t;
    observer.ShowProfileValue(t);
  }
  return true;
}

}  // namespace kalidrox
