#include "calc/run/sensitivity.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kalidrox {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

// Temperatures that are parabolas in ln x, which every difference of three
// points gives exactly: d/d(ln x) = b + 2 c ln x.
SensitivityTemperatures Parabolas(double x) {
  const double u = std::log(x);
  return {300 + 4 * u + 0.5 * u * u, 310 - 2 * u + 3 * u * u};
}

SensitivityProbeFunction ParabolaProbe() {
  return [](int, double value) { return SensitivityProbe{value, Parabolas(value)}; };
}

TEST(Sensitivity, DifferencesFitTheRoomTheRangeLeaves) {
  struct Case {
    double value, lower, upper;
    DifferenceKind difference;
    double step;
  };
  constexpr double h = kSensitivityStep;
  for (const Case& c : {
           Case{2, 1, 4, DifferenceKind::Central, h},
           Case{4, 1, 4, DifferenceKind::Backward, h},                // at the upper bound
           Case{1, 1, 4, DifferenceKind::Forward, h},                 // at the lower bound
           Case{4 * (1 - h / 2), 1, 4, DifferenceKind::Backward, h},  // near it
           Case{2, 2 * (1 - h), 2 * (1 + h / 2), DifferenceKind::Backward,
                std::log(1 / (1 - h)) / 2},
       }) {
    const std::vector<InputSensitivity> result =
        ComputeSensitivities({{7, c.value, c.lower, c.upper}}, Parabolas(c.value), ParabolaProbe());
    ASSERT_EQ(result.size(), 1u);
    const InputSensitivity& s = result[0];
    EXPECT_EQ(s.field, 7);
    EXPECT_EQ(s.difference, c.difference) << c.value;
    EXPECT_NEAR(s.step, c.step, 1e-12) << c.value;
    const double u = std::log(c.value);
    ASSERT_TRUE(s.elasticity.has_value());
    EXPECT_NEAR(s.elasticity->maxTemperature, 4 + u, 1e-7) << c.value;
    EXPECT_NEAR(s.elasticity->contactTemperature, -2 + 6 * u, 1e-7) << c.value;
  }
}

TEST(Sensitivity, AnInputWithoutRoomGetsNoFigureAndNoComputation) {
  int computations = 0;
  const SensitivityProbeFunction probe = [&](int, double value) {
    ++computations;
    return SensitivityProbe{value, Parabolas(value)};
  };
  const std::vector<InputSensitivity> result =
      ComputeSensitivities({{10, 0.3, 0.3, 0.3}}, Parabolas(0.3), probe);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0].difference, DifferenceKind::None);
  EXPECT_FALSE(result[0].elasticity.has_value());
  EXPECT_EQ(computations, 0);
}

TEST(Sensitivity, SlopesUseTheValuesTheEntriesTook) {
  // An entry that keeps four significant digits moves the probes off the
  // asked values; the slopes stay exact on those it took.
  const SensitivityProbeFunction coarse = [](int, double value) {
    const double scale = std::pow(10.0, std::floor(std::log10(value)) - 3);
    const double taken = std::round(value / scale) * scale;
    return SensitivityProbe{taken, Parabolas(taken)};
  };
  for (const double value : {2.0, 4.0}) {
    const std::vector<InputSensitivity> result =
        ComputeSensitivities({{1, value, 1, 4}}, Parabolas(value), coarse);
    ASSERT_TRUE(result[0].elasticity.has_value());
    EXPECT_NEAR(result[0].elasticity->maxTemperature, 4 + std::log(value), 1e-9) << value;
  }
}

TEST(Sensitivity, RanksByTheLargerMagnitudeAndPutsFailuresLast) {
  // Field f has the elasticities (f, -2f) for the max and the contact,
  // field 3 (-4, -6); the computation of field 2 fails above its value. The
  // differences are central, so the base temperatures do not enter.
  const SensitivityProbeFunction probe = [](int field, double value) {
    if (field == 2 && value > 10) return SensitivityProbe{value, std::nullopt};
    const double u = std::log(value);
    const double scale = field == 3 ? -4 : field;
    return SensitivityProbe{value, SensitivityTemperatures{scale * u, -2 * field * u}};
  };
  const std::vector<VariedInput> inputs = {
      {1, 10, 1, 100}, {2, 10, 1, 100}, {3, 10, 1, 100}, {4, 10, 1, 100}, {5, 10, 1, 100}};
  const std::vector<InputSensitivity> result =
      ComputeSensitivities(inputs, SensitivityTemperatures{0, 0}, probe);
  EXPECT_THAT(result,
              ElementsAre(Field(&InputSensitivity::field, 5), Field(&InputSensitivity::field, 4),
                          Field(&InputSensitivity::field, 3), Field(&InputSensitivity::field, 1),
                          Field(&InputSensitivity::field, 2)));
  EXPECT_FALSE(result[4].elasticity.has_value());
  EXPECT_NEAR(*result[4].failedValue, 10 * std::exp(kSensitivityStep), 1e-9);
}

}  // namespace
}  // namespace kalidrox
