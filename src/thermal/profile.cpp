#include "thermal/profile.h"

#include <array>
#include <cmath>
#include <limits>

#include "thermal/stable_profile.h"

namespace kalidrox {

namespace {

constexpr std::size_t kPoints = kProfilePoints;

// Where the points lie: x_n = (h3 / 50) n grows with n, so the points of
// each stretch follow each other, A before B before C, and each stretch's
// points are evaluated in a loop of their own, with no choice inside.
//
// The arrays of the points are left uninitialised where they are made:
// every element is written before it is read, and zeroing them first took
// a fifth of the profile's own time.
struct PointPlaces {
  std::array<double, kPoints> y;  // from the start of the point's stretch
  std::size_t firstB = 0, firstC = 0;
};

PointPlaces PlacesOfPoints(const PathSolution& s) {
  PointPlaces places;
  const auto x = [&](std::size_t n) { return ProfileDistance(s.h3, static_cast<int>(n) + 1); };
  std::size_t n = 0;
  for (; n + 1 < kPoints && x(n) < s.h1; ++n) places.y[n] = x(n);
  places.firstB = n;
  for (; n + 1 < kPoints && x(n) < s.h2; ++n) places.y[n] = x(n) - s.h1;
  places.firstC = n;
  // The outlet lies in C however the lengths compare.
  for (; n < kPoints; ++n) places.y[n] = x(n) - s.h2;
  return places;
}

// The two exponentials of every point: their arguments `u(stretch, y)` and
// `v(stretch, y)`, then e^u and e^v, all in one loop of nothing else. They
// do not depend on each other, so the processor overlaps them, which it
// cannot while each waits behind its point's arithmetic.
struct PointExponentials {
  std::array<double, kPoints> ofU, ofV;
};

template <typename Arguments>
PointExponentials ExponentialsOfPoints(const PointPlaces& places, Arguments arguments) {
  std::array<double, kPoints> u, v;
  const auto fill = [&](StableProfile::Stretch stretch, std::size_t from, std::size_t to) {
    for (std::size_t n = from; n < to; ++n) {
      const std::array<double, 2> uv = arguments(stretch, places.y[n]);
      u[n] = uv[0];
      v[n] = uv[1];
    }
  };
  fill(StableProfile::A, 0, places.firstB);
  fill(StableProfile::B, places.firstB, places.firstC);
  fill(StableProfile::C, places.firstC, kPoints);
  PointExponentials e;
  for (std::size_t n = 0; n < kPoints; ++n) {
    e.ofU[n] = std::exp(u[n]);
    e.ofV[n] = std::exp(v[n]);
  }
  return e;
}

template <typename Temperature>
void TemperaturesOf(StableProfile::Stretch stretch, std::size_t from, std::size_t to,
                    const PointExponentials& e, ProfileValues& profile, Temperature temperature) {
  for (std::size_t n = from; n < to; ++n) {
    profile[n] = temperature(stretch, e.ofU[n], e.ofV[n]);
  }
}

template <typename Arguments, typename Temperature>
int EvaluatePoints(const PathSolution& s, ProfileValues& profile, Arguments arguments,
                   Temperature temperature) {
  const PointPlaces places = PlacesOfPoints(s);
  const PointExponentials e = ExponentialsOfPoints(places, arguments);
  TemperaturesOf(StableProfile::A, 0, places.firstB, e, profile, temperature);
  TemperaturesOf(StableProfile::B, places.firstB, places.firstC, e, profile, temperature);
  TemperaturesOf(StableProfile::C, places.firstC, kPoints, e, profile, temperature);
  // A profile is finite throughout but for a runaway: tested in one loop
  // without a branch a point (|t| <= max is false for infinities and NaN),
  // and the first value that is not finite looked for only when there is one.
  bool finite = true;
  for (const double t : profile) finite &= std::abs(t) <= std::numeric_limits<double>::max();
  if (finite) return kProfilePoints;
  for (std::size_t n = 0; n < kPoints; ++n) {
    if (!std::isfinite(profile[n])) return static_cast<int>(n);
  }
  return kProfilePoints;
}

}  // namespace

int EvaluateProfile(const PathSolution& s, ProfileValues& profile) {
  if (!LiteralProfileIsExact(s)) {
    const StableProfile stable(s);
    return EvaluatePoints(
        s, profile,
        [&](StableProfile::Stretch stretch, double y) {
          const StableProfile::Exponents e = stable.ExponentsAt(stretch, y);
          return std::array<double, 2>{e.towardsStart, e.towardsEnd};
        },
        [&](StableProfile::Stretch stretch, double nearFade, double farFade) {
          return stable.TemperatureOf(stretch, nearFade, farFade);
        });
  }
  // e^-x and e^x of x = m y.
  const std::array<double, 3> decay = {s.A.decay, s.B.decay, s.C.decay};
  const LiteralProfile literal(s);
  return EvaluatePoints(
      s, profile,
      [&](StableProfile::Stretch stretch, double y) {
        const double x = decay[static_cast<std::size_t>(stretch)] * y;
        return std::array<double, 2>{-x, x};
      },
      [&](StableProfile::Stretch stretch, double down, double up) {
        const HyperbolicPair h = CoshSinhOf(down, up);
        switch (stretch) {
          case StableProfile::C:
            return literal.InC(h);
          case StableProfile::B:
            return literal.InB(h);
          case StableProfile::A:
            break;
        }
        return literal.InA(h);
      });
}

}  // namespace kalidrox
