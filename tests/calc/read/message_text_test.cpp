/*
 * Checks the pieces of text that messages are built from: quoted input, file names and accepted
 * ranges. Input may hold any bytes, so the expected strings show which ones pass through and which
 * are escaped.
 */
#include "calc/read/message_text.h"

#include <gtest/gtest.h>

#include "input/data_set.h"

namespace kalidrox {
namespace {

TEST(QuoteForMessage, ShowsTextAndUtf8AsTheyAreAndEveryOtherByteEscaped) {
  // The byte \xCE and the "A" after it are separate literals, because a hex escape would take the
  // A as a further digit.
  const struct {
    std::string bytes;
    std::string quoted;
  } cases[] = {
      {"0.05", "\"0.05\""},
      {"", "\"\""},
      {"αA", "\"αA\""},
      {"N/m²", "\"N/m²\""},
      {std::string("a\0b", 3), "\"a\\x00b\""},
      {"\t\r\n\x7F", "\"\\x09\\x0D\\x0A\\x7F\""},
      {"say \"x\" \\", "\"say \\\"x\\\" \\\\\""},
      {"\xCE", "\"\\xCE\""},  // a lead byte alone
      {"\xCE"
       "A",
       "\"\\xCEA\""},                                    // a lead byte without continuation
      {"\xC0\xAF", "\"\\xC0\\xAF\""},                    // overlong
      {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},           // a UTF-16 surrogate
      {"\xF4\x90\x80\x80", "\"\\xF4\\x90\\x80\\x80\""},  // beyond U+10FFFF
      {"\xF0\x9F\x94\xA5", "\"\xF0\x9F\x94\xA5\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteForMessage(c.bytes), c.quoted) << c.bytes;
}

TEST(QuoteForMessage, CutsALongTextShortWithItsLength) {
  // The limit is 40 bytes unless a second argument sets another. A text of exactly 40 is shown
  // whole, and one of 41 is cut and followed by its full length.
  EXPECT_EQ(QuoteForMessage(std::string(41, 'x')),
            "\"" + std::string(40, 'x') + "\"... (41 bytes)");
  EXPECT_EQ(QuoteForMessage(std::string(40, 'x')), "\"" + std::string(40, 'x') + "\"");
  EXPECT_EQ(QuoteForMessage("abcdef", 3), "\"abc\"... (6 bytes)");
}

TEST(FileNameForMessage, QuotesOnlyNamesThatNeedIt) {
  // A blank, a byte that is not UTF-8 or an empty name calls for quotes; a plain path goes
  // without.
  EXPECT_EQ(FileNameForMessage("data/chamber-1.dat"), "data/chamber-1.dat");
  EXPECT_EQ(FileNameForMessage("my data.dat"), "\"my data.dat\"");
  EXPECT_EQ(FileNameForMessage("x\xFF"), "\"x\\xFF\"");
  EXPECT_EQ(FileNameForMessage(""), "\"\"");
}

TEST(RangeText, WritesTheBoundsAsTheyWouldBeTyped) {
  EXPECT_EQ(RangeText(field::dA), "0.001 to 0.1 m");
  EXPECT_EQ(RangeText(field::rA), "1e-8 to 5e-7 Ωm");
  EXPECT_EQ(RangeText(field::H), "1e7 to 5e9 N/m²");
  EXPECT_EQ(RangeText(field::kA), "1 to 2");
  EXPECT_EQ(RangeText(field::Tc), "273 to 500 K");
}

}  // namespace
}  // namespace kalidrox
