#include "format/number_forms.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kalidrox {
namespace {

std::string Shortest(double value) {
  char buffer[kNumberFormRoom];
  return {buffer, NumberForms(value).WriteShortest(buffer)};
}

std::string General(double value, int precision) {
  char buffer[kNumberFormRoom];
  return {buffer, NumberForms(value).WriteGeneral(buffer, precision).end};
}

std::string LibraryShortest(double value) {
  char buffer[64];
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

std::string LibraryGeneral(double value, int precision) {
  char buffer[64];
  const auto general = std::chars_format::general;
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, general, precision).ptr};
}

// Values where the texts change their form or their length: powers of ten
// and of two with their neighbours, the ends of the range, whole numbers
// about 2^53, zeros, values that are not finite.
std::vector<double> EdgeValues() {
  std::vector<double> values = {0.0,
                                -0.0,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::epsilon(),
                                9007199254740991.0,
                                9007199254740992.0,
                                9007199254740994.0,
                                123456789012345680000.0,
                                1e22,
                                1e23,
                                5e-324,
                                2.2250738585072009e-308};
  const double infinity = std::numeric_limits<double>::infinity();
  for (int exponent = -325; exponent <= 308; ++exponent) {
    const double power = std::pow(10.0, exponent);
    for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, infinity)}) {
      values.push_back(value);
      values.push_back(-value);
      values.push_back(value * 1.5);
      values.push_back(value * 9.999999999999999);
    }
  }
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    values.push_back(std::ldexp(1.0, exponent));
  }
  for (long long whole = 1; whole < 100000; whole = whole * 3 + 1) {
    values.push_back(static_cast<double>(whole));
    values.push_back(static_cast<double>(whole) + 0.5);
  }
  return values;
}

// Every bit pattern alike, and then the values a calculation gives, spread
// evenly over the decades from 1e-12 to 1e22.
std::vector<double> RandomValues(std::size_t count) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> decade(-12, 22);
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i) {
    values.push_back(std::bit_cast<double>(random()));
    values.push_back(std::pow(10.0, decade(random)));
  }
  return values;
}

TEST(ShortestForm, IsTheLibrarysText) {
  for (const std::vector<double>& values : {EdgeValues(), RandomValues(1'000'000)}) {
    for (double value : values) {
      ASSERT_EQ(Shortest(value), LibraryShortest(value)) << std::bit_cast<std::uint64_t>(value);
    }
  }
}

TEST(GeneralForm, IsTheLibrarysTextAtEveryPrecision) {
  for (const std::vector<double>& values : {EdgeValues(), RandomValues(50'000)}) {
    for (double value : values) {
      for (int precision = 1; precision <= 15; ++precision) {
        ASSERT_EQ(General(value, precision), LibraryGeneral(value, precision))
            << std::bit_cast<std::uint64_t>(value) << " precision " << precision;
      }
    }
  }
}

TEST(GeneralForm, KnowsWhenItIsTheShortestTextOfTheValueItReadsAs) {
  int told = 0;
  for (const std::vector<double>& values : {EdgeValues(), RandomValues(50'000)}) {
    for (double value : values) {
      for (int precision = 1; precision <= 15; ++precision) {
        char buffer[kNumberFormRoom];
        const NumberForms::General general = NumberForms(value).WriteGeneral(buffer, precision);
        if (!general.shortestOfItsOwnValue) continue;
        const std::string text(buffer, general.end);
        double read = 0;
        std::from_chars(text.data(), text.data() + text.size(), read);
        if (!std::isnormal(read)) continue;
        ASSERT_EQ(LibraryShortest(read), text) << std::bit_cast<std::uint64_t>(value);
        ++told;
      }
    }
  }
  // The texts of the calculation's values mostly are.
  EXPECT_GT(told, 50'000 * 15 / 2);
  char buffer[kNumberFormRoom];
  EXPECT_TRUE(NumberForms(1234.5678901234567).WriteGeneral(buffer, 15).shortestOfItsOwnValue);
  // "100000", not "1e+05"
  EXPECT_FALSE(NumberForms(100000).WriteGeneral(buffer, 6).shortestOfItsOwnValue);
}

// Shortest digits that end in a 5 just past the precision: the binary value
// lies above, below or exactly on that half.
TEST(GeneralForm, RoundsAShortestTextHalfwayAsTheValueItStandsFor) {
  struct Case {
    double value;
    int precision;
    std::string text;
  };
  for (const Case& c : {Case{2.675, 3, "2.67"}, Case{2.665, 3, "2.67"}, Case{0.125, 2, "0.12"},
                        Case{0.375, 2, "0.38"}, Case{2.5, 1, "2"}, Case{3.5, 1, "4"},
                        Case{1.0000000000000002, 15, "1"}, Case{1234.5, 4, "1234"},
                        Case{0.15, 1, "0.1"}, Case{0.25, 1, "0.2"}}) {
    EXPECT_EQ(General(c.value, c.precision), c.text) << c.value << " precision " << c.precision;
  }
}

}  // namespace
}  // namespace kalidrox
