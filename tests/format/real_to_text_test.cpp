#include "format/real_to_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kalidrox {
namespace {

struct Case {
  double value;
  int width;
  int decimals;
  std::string text;
};

void ExpectTexts(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.value << " width " << c.width << " decimals " << c.decimals);
    EXPECT_EQ(RealToText(c.value, c.width, c.decimals), c.text);
  }
}

TEST(RealToText, WritesTheFixedPointExamples) {
  ExpectTexts({
      {293.15, 7, 2, " 293.15"},
      {293.25, 7, 1, "  293.3"},
      {293.15, 7, 3, "293.150"},
      {0.125, 5, 2, " 0.13"},
      {0.004, 5, 2, " 0.00"},
      {0.005, 5, 2, " 0.01"},
      {0.0123456, 11, 6, "   0.012346"},
      {1234.5, 4, 2, "1234.50"},
      {0, 7, 3, "  0.000"},
      {-0.001, 7, 2, "  -0.00"},
      {9.96, 5, 1, " 10.0"},
  });
}

TEST(RealToText, RoundsHalfUpOnTheDecimalDigitsNotOnTheBinaryValue) {
  ExpectTexts({
      // These four lie just below the half in binary, where printf rounds down.
      {2.675, 4, 2, "2.68"},
      {1.005, 4, 2, "1.01"},
      {0.285, 4, 2, "0.29"},
      {-2.675, 5, 2, "-2.68"},
      // Carries that lengthen the integer part.
      {99.95, 5, 1, "100.0"},
      {0.5, 1, 0, "1"},
      {0.95, 1, 0, "1"},
      // Below the half.
      {0.4, 1, 0, "0"},
      {0.05, 1, 0, "0"},
      {0.0049999, 4, 2, "0.00"},
  });
}

TEST(RealToText, ShowsAtMostElevenSignificantDigits) {
  ExpectTexts({
      {123456.789012345, 0, 7, "123456.7890100"},
      {1.23456789015, 0, 12, "1.234567890200"},
      {123456789012345.0, 0, 0, "123456789010000"},
      {0.1, 0, 20, "0.10000000000000000000"},
      {1e300, 0, 0, "1" + std::string(300, '0')},
  });
}

TEST(RealToText, KeepsTheMinusSignWhenTheDigitsRoundToNothing) {
  ExpectTexts({
      {-0.004, 5, 2, "-0.00"},
      {-1e-300, 0, 3, "-0.000"},
      {-std::numeric_limits<double>::denorm_min(), 0, 1, "-0.0"},
      {-0.4, 0, 0, "-0"},
  });
}

TEST(RealToText, TreatsNegativeZeroAsZero) { EXPECT_EQ(RealToText(-0.0, 5, 2), " 0.00"); }

TEST(RealToText, WritesLongerTextsWholeAndPadsShorterOnes) {
  ExpectTexts({
      {1000, 7, 3, "1000.000"},
      {5, 8, 0, "       5"},
      {5, -3, 1, "5.0"},
      {293.15, 0, 0, "293"},
  });
}

TEST(RealToText, WritesValuesThatAreNotFiniteAsWords) {
  ExpectTexts({
      {std::numeric_limits<double>::quiet_NaN(), 5, 1, "  nan"},
      {std::numeric_limits<double>::infinity(), 5, 1, "  inf"},
      {-std::numeric_limits<double>::infinity(), 2, 1, "-inf"},
  });
}

}  // namespace
}  // namespace kalidrox
