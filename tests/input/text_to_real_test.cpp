#include "input/text_to_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace kalidrox {
namespace {

struct Case {
  // A std::string and not a char pointer, so that a case can hold a zero byte.
  std::string text;
  bool valid;
  double value;
};

void ExpectReadings(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    const TextToRealResult result = TextToReal(c.text);
    EXPECT_EQ(result.valid, c.valid);
    // An exact comparison, without a tolerance. A negative zero compares equal to 0, so its sign
    // needs the separate test below.
    EXPECT_EQ(result.value, c.value);
  }
}

// Blanks may lead but not follow, a lone point counts as 0, and $ starts a hexadecimal exponent,
// so 1e$A is 1e10. 2e38 is refused for passing 2^127, about 1.7e38, while 1e-45 lies below 2^-128
// and becomes 0.
TEST(TextToReal, ReadsTheDocumentedExamples) {
  ExpectReadings({
      {"50e-8", true, 5e-7},
      {"0.1e8", true, 1e7},
      {"  12.5", true, 12.5},
      {"12.5 ", false, 0},
      {"", false, 0},
      {"5.", true, 5},
      {".5", true, 0.5},
      {".", true, 0},
      {"-3E+2", true, -300},
      {"1,5", false, 0},
      {"1e", false, 0},
      {"1e64", false, 0},
      {"1e$A", true, 1e10},
      {"2e38", false, 0},
      {"1e-45", true, 0},
  });
}

TEST(TextToReal, AcceptsOnlyTheNumberSyntax) {
  ExpectReadings({
      {"+.", true, 0},
      {"-.", true, 0},
      {".e5", true, 0},
      {"-", false, 0},
      {"+", false, 0},
      {"   ", false, 0},
      {"e5", false, 0},
      {"   -5", true, -5},
      {"- 5", false, 0},
      {"+-5", false, 0},
      {"\t5", false, 0},
      {"5\n", false, 0},
      {"1.2.3", false, 0},
      {"1e+", false, 0},
      {"1e-", false, 0},
      {"1e5.", false, 0},
      {"1E5", true, 1e5},
      {"1e0005", true, 1e5},
      {"1e$a", true, 1e10},
      {"1e-$A", true, 1e-10},
      {"1e+$1f", true, 1e31},
      {"1e$", false, 0},
      {"1e$G", false, 0},
      {"1e$-A", false, 0},
      {"1$A", false, 0},
      {"0x10", false, 0},
      {"inf", false, 0},
      {"-infinity", false, 0},
      {"nan", false, 0},
      {"1e5f", false, 0},
      {std::string("5\0", 2), false, 0},
      {"\xC2\xB9", false, 0},
      {"5\xFF", false, 0},
  });
}

// Two limits act together. An exponent beyond 63 is refused even for zero, as in 0e64. The scale,
// which is the exponent less the number of fraction digits, has to lie from -74 to 38: 0e39 is
// refused, 0.0e39 has scale 38 and passes, and 0.00000000001e-63 with its 11 digits just reaches
// -74.
TEST(TextToReal, LimitsTheExponentAndTheScale) {
  ExpectReadings({
      {"0.1e39", true, 1e38},
      {"1e39", false, 0},
      {"0e39", false, 0},
      {"0.0e39", true, 0},
      {"0e64", false, 0},
      {"0e-64", false, 0},
      {"0e$40", false, 0},
      {"1e63", false, 0},
      {"1e$3F", false, 0},
      {"1000e-$3f", true, 0},
      {"0.00000000001e-63", true, 0},
      {"0.000000000001e-63", false, 0},
      {"1e-74", false, 0},
      {"0." + std::string(73, '0') + "1", true, 0},
      {"0." + std::string(74, '0') + "1", false, 0},
      {"1e" + std::string(10000, '9'), false, 0},
      {"1e" + std::string(10000, '0') + "7", true, 1e7},
  });
}

// 2^127 = 170141183460469231731687303715884105728; doubles near it are 2^74
// apart, so the limit can only be decided on the exact decimal value.
TEST(TextToReal, RefusesMagnitudesFromTwoToThe127Exactly) {
  // Also the expected value of the largest accepted texts: 2^127 - 1 lies below the limit, but its
  // nearest double is 2^127 itself.
  const double twoTo127 = std::ldexp(1.0, 127);
  ExpectReadings({
      {"170141183460469231731687303715884105727", true, twoTo127},
      {"170141183460469231731687303715884105728", false, 0},
      {"-170141183460469231731687303715884105728", false, 0},
      {"1.7014118346046923173168730371588410572e38", true, twoTo127},
      {"1.7014118346046923173168730371588410573e38", false, 0},
      {"17014118346046923173168730371588410573e1", false, 0},
      {"1.701411834604692317316873037158841057e38", true, twoTo127},
      {"1.701411834604692317316873037158841058e38", false, 0},
      // The mantissa digits read as a whole number are limited too; zeros
      // that end the fraction add nothing to it.
      {"17014118346046923173168730371588410572.7", true, 17014118346046923173168730371588410572.7},
      {"17014118346046923173168730371588410572.8", false, 0},
      {"17014118346046923173168730371588410572.80", false, 0},
      {"1000." + std::string(36, '0'), true, 1000},
      {"1000.5" + std::string(40, '0'), true, 1000.5},
      {"1." + std::string(39, '0'), true, 1},
      {"1" + std::string(39, '0') + ".0e-10", false, 0},
      // The scale still counts every digit of the fraction.
      {"1000." + std::string(74, '0'), true, 1000},
      {"1000." + std::string(75, '0'), false, 0},
      {std::string(10000, '1'), false, 0},
      {std::string(10000, '0') + "5", true, 5},
      {std::string(10000, '0') + ".", true, 0},
  });
}

// 2^-128 = 2.938735877055718769921841343055614194546...e-39.
TEST(TextToReal, GivesZeroForNonzeroMagnitudesBelowTwoToTheMinus128) {
  // This text ends in 420 and the next one in 419, with 2^-128 between them. Both have the same
  // nearest double, so the choice between that double and 0 must be made before rounding.
  const TextToRealResult justAbove = TextToReal("2.93873587705571876992184134305561420e-39");
  EXPECT_TRUE(justAbove.valid);
  EXPECT_EQ(justAbove.value, std::ldexp(1.0, -128));
  ExpectReadings({
      {"2.93873587705571876992184134305561419e-39", true, 0},
      {"-2.93873587705571876992184134305561419e-39", true, 0},
      {"2.9e-39", true, 0},
      {"2.94e-39", true, 2.94e-39},
  });
}

TEST(TextToReal, GivesAPositiveZeroForEveryZero) {
  for (const char* text : {"-0", "-.", "-0e-5", "-1e-45"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(std::signbit(TextToReal(text).value));
  }
}

// The first text is 2^53 + 1. In the second, a digit 11 places after the point is enough to pass
// the halfway mark, so no digit may be dropped before rounding.
TEST(TextToReal, GivesTheNearestDoubleToTheExactDecimalValue) {
  ExpectReadings({
      // Halfway between two doubles: ties go to the even one.
      {"9007199254740993", true, 9007199254740992.0},
      {"9007199254740993.00000000001", true, 9007199254740994.0},
      {"0.1", true, 0.1},
      {"1.7976931348623157e3", true, 1797.6931348623157},
      {"123456789012345678901234567890", true, 123456789012345678901234567890.0},
  });
}

// Digits up to 2^53 as a whole number, times a power of ten up to 10^22
// either way, are read by one multiplication or division; every such text,
// with the point anywhere in its digits, and the longer ones beside them
// must still give the nearest double, as the C library's own reading does.
TEST(TextToReal, ShortMantissasGiveTheNearestDouble) {
  std::mt19937_64 random(22);
  for (int n = 0; n < 20000; ++n) {
    const int digitCount = 1 + static_cast<int>(random() % 16);  // 16: past the short form
    std::string digits;
    for (int i = 0; i < digitCount; ++i) digits += static_cast<char>('0' + random() % 10);
    const int point = static_cast<int>(random() % static_cast<unsigned>(digitCount + 1));
    // The value is the digits times 10^scale: from past the short form's
    // reach downwards up to where 16 digits stay below 2^127.
    const int scale = static_cast<int>(random() % 48) - 25;
    const int exponent = scale + (digitCount - point);
    const std::string text = digits.substr(0, static_cast<std::size_t>(point)) + "." +
                             digits.substr(static_cast<std::size_t>(point)) + "e" +
                             std::to_string(exponent);
    SCOPED_TRACE(text);
    const TextToRealResult result = TextToReal(text);
    ASSERT_TRUE(result.valid);
    EXPECT_EQ(result.value, std::strtod(text.c_str(), nullptr));
  }
}

TEST(TextToReal, ReadsEveryBoundInAnyDecimalFormAsTheBoundItself) {
  ExpectReadings({
      {"0.00100", true, 0.001},   {"1E-3", true, 0.001},    {"0.1000000000", true, 0.1},
      {"0.002", true, 0.002},     {"0.50000", true, 0.5},   {"0.0000000100", true, 1e-8},
      {"10e-9", true, 1e-8},      {"500.00000", true, 500}, {".0005e-3", true, 5e-7},
      {"10.", true, 10},          {"0.1e8", true, 1e7},     {"50e8", true, 5e9},
      {"0.01", true, 0.01},       {"80e-2", true, 0.8},     {"0.008", true, 0.008},
      {"1.00000000000", true, 1}, {"2.0", true, 2},         {"273.0", true, 273},
      {"4000.00000", true, 4000}, {"3e3", true, 3000},
  });
}

}  // namespace
}  // namespace kalidrox
