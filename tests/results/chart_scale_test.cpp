/*
 * Checks the temperature chart's two calculations: how many degrees one row stands for, and which
 * screen row a temperature falls on, including the values that have no row.
 */
#include "results/chart_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace kalidrox {
namespace {

TEST(ChartScaleTest, SpreadsTheRiseAboveTheEndOverSixteenRows) {
  ResultSet results;
  // With the whole profile at 300 the end is 300 too, and a maximum of 316 gives (316 - 300) / 16
  // = 1.
  results.temperatureProfile.values.fill(300);
  results.maxTemperature = 316;
  EXPECT_EQ(ChartScale(results), 1);
  // A flat profile gives scale 0.
  results.maxTemperature = 300;
  EXPECT_EQ(ChartScale(results), 0);
}

struct RowCase {
  const char* what;
  double temperature;
  double scale;
  std::optional<int> row;
};

// Makes GoogleTest print the description of a failing case.
std::ostream& operator<<(std::ostream& out, const RowCase& c) { return out << c.what; }

class PointRowTest : public testing::TestWithParam<RowCase> {};

// The end of the path at 300 K.
TEST_P(PointRowTest, IsTheRowOfTheTemperatureOrNone) {
  EXPECT_EQ(PointRow(GetParam().temperature, 300, GetParam().scale), GetParam().row);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Dividing by this makes the quotient overflow to infinity.
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
// A maximum one step of double above the end: the scale of the flattest
// profile that still has one.
const double kJustAbove = std::nextafter(300.0, 400.0);
// The rise is one power of two and 16 another, so the division is exact and the maximum lies
// exactly 16 rows up.
const double kTinyScale = (kJustAbove - 300) / 16;

// The axis is row 23 and halves round away from it: 302.5 is 2.5 rows up, rounds to 3 and gives
// row 20. 297.5 rounds to 3 rows down, row 26, which is off the screen; 323 would be row 0.
const RowCase kRowCases[] = {
    {"the maximum, top of the scale", 316, 1, 7},
    {"the end temperature, on the axis", 300, 1, 23},
    {"half-way between rows goes up", 302.5, 1, 20},
    {"just under half-way goes down", 302.4999, 1, 21},
    {"one row below the end", 299, 1, 24},
    {"two rows below, the frame line", 298, 1, 25},
    {"just under two and a half below", 297.6, 1, 25},
    {"half-way below the frame goes further down", 297.5, 1, std::nullopt},
    {"three rows below", 297, 1, std::nullopt},
    {"far below", -1e300, 1, std::nullopt},
    {"the maximum on a tiny scale", kJustAbove, kTinyScale, 7},
    {"far below on a tiny scale", 299, kTinyScale, std::nullopt},
    {"a quotient beyond the range of double", 299, kSmallest, std::nullopt},
    {"above the top of the screen", 323, 1, std::nullopt},
    {"not a number", kNaN, 1, std::nullopt},
    {"infinitely far below", -kInfinity, 1, std::nullopt},
    {"infinitely high", kInfinity, 1, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Rows, PointRowTest, testing::ValuesIn(kRowCases));

}  // namespace
}  // namespace kalidrox
