#pragma once

#include <array>

namespace kalidrox {

inline constexpr int kProfilePoints = 51;

// x of profile point j (1-51): (j - 1) * h3 / 50, and h3 exactly for the
// last, whatever (h3 / 50) * 50 gives.
inline double ProfileDistance(double h3, int j) {
  return j == kProfilePoints ? h3 : (h3 / 50) * (j - 1);
}

// The results table shows every fifth point, 1, 6, ... 46, in its rows 0-9.
inline constexpr int kTableRows = 10;
inline constexpr int TablePoint(int row) { return 5 * row + 1; }
// x of a table row, multiplied in the table's own order, which can differ
// from ProfileDistance in the last bit.
inline double TableDistance(double h3, int row) { return (h3 / 50) * row * 5; }

// Temperatures on the axis at ProfileDistance(h3, j), j = 1 (the centre)
// to 51 (the outlet).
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
