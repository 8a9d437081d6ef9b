/*
 * Checks the four hyperbolic functions for exact symmetry, agreement with the standard library and
 * behaviour at the end of the exponential's range.
 */
#include "thermal/hyperbolic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kalidrox {
namespace {

TEST(Hyperbolic, ValuesAtZero) {
  EXPECT_EQ(Sinh(0), 0);
  EXPECT_EQ(Cosh(0), 1);
  EXPECT_EQ(Tanh(0), 0);
}

TEST(Hyperbolic, SymmetryIsExact) {
  for (const double x : {1e-6, 0.37, 2.5, 30.0, 300.0}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(Cosh(-x), Cosh(x));
    EXPECT_EQ(Sinh(-x), -Sinh(x));
  }
}

TEST(Hyperbolic, TanhTimesCothIsOne) {
  for (const double x : {-40.0, -1.0, 1e-3, 0.5, 3.0, 19.0, 700.0}) {
    SCOPED_TRACE(x);
    // The bound admits one step of the double type above 1 (2.2e-16) but not two (4.4e-16).
    EXPECT_NEAR(Tanh(x) * Coth(x), 1.0, 4e-16);
  }
}

TEST(Hyperbolic, AgreeWithTheLibrary) {
  for (const double x : {0.01, 0.5, 2.0, 12.0, 200.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(Cosh(x) / std::cosh(x), 1.0, 1e-15);
    EXPECT_NEAR(Sinh(x) / std::sinh(x), 1.0, 1e-12);
    EXPECT_NEAR(Tanh(x), std::tanh(x), 1e-15);
  }
}

// Past the exponential's range every one of the four fails visibly, even
// tanh and coth whose true values are +-1.
TEST(Hyperbolic, OverflowGivesNonFiniteValues) {
  // A double ends near 1.8e308, so e^x overflows from about x = 709.8, while the true cosh(710),
  // about 1.1e308, would still fit.
  for (const double x : {710.0, -710.0}) {
    SCOPED_TRACE(x);
    EXPECT_FALSE(std::isfinite(Cosh(x)));
    EXPECT_FALSE(std::isfinite(Sinh(x)));
    EXPECT_FALSE(std::isfinite(Tanh(x)));
    EXPECT_FALSE(std::isfinite(Coth(x)));
  }
}

}  // namespace
}  // namespace kalidrox
