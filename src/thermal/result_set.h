#pragma once

#include <array>

namespace kalidrox {

inline constexpr int kProfilePoints = 51;

// Temperatures on the axis at x_j = (j - 1) * h3 / 50, j = 1 (the centre)
// to 51 (the outlet, x = h3 exactly).
struct TemperatureProfile {
  std::array<double, kProfilePoints> values{};

  double& At(int j) { return values[static_cast<std::size_t>(j - 1)]; }
  double At(int j) const { return values[static_cast<std::size_t>(j - 1)]; }
};

// What a computation leaves for the results screens. Each run rewrites it;
// the contact values are written only by a run with a contact, so a run
// without one leaves those of an earlier run in place.
struct ResultSet {
  TemperatureProfile temperatureProfile;
  double centreTemperature = 0;   // K
  double maxTemperature = 0;      // K
  double contactResistance = 0;   // Ohm
  double contactTemperature = 0;  // K
};

}  // namespace kalidrox
