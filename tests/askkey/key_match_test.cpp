/*
 * Pins down how a typed byte becomes an answer. Small Latin letters are raised to capitals, then
 * the byte is compared with the arguments that are one character long. The answer is the position,
 * counted from 1, of the last match, or 0 for none.
 */
#include "askkey/key_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalidrox {
namespace {

TEST(UpperCaseAscii, OnlyLatinSmallLettersChange) {
  // The backquote and the brace border a to z in ASCII, and @ and [ border A to Z, so a range that
  // is off by one shows here. Bytes from 0x80 up must stay unchanged.
  const struct {
    unsigned char typed;
    unsigned char upper;
  } cases[] = {{'a', 'A'}, {'z', 'Z'},   {'m', 'M'},   {'A', 'A'},   {'Z', 'Z'},  {'`', '`'},
               {'{', '{'}, {'@', '@'},   {'[', '['},   {'7', '7'},   {13, 13},    {0, 0},
               {26, 26},   {0x86, 0x86}, {0xA4, 0xA4}, {0xE1, 0xE1}, {0xFF, 0xFF}};
  for (const auto& c : cases) EXPECT_EQ(UpperCaseAscii(c.typed), c.upper) << int{c.typed};
}

TEST(MatchingArgument, PositionOfTheTypedCharacter) {
  // Only the typed side is raised, so an argument "y" matches neither y nor Y. "{" and "[" differ
  // by 32, just as letter cases do, yet must not match.
  const struct {
    std::vector<std::string_view> arguments;
    unsigned char typed;
    int position;
  } cases[] = {
      {{"Y", "N"}, 'y', 1},   {{"Y", "N"}, 'Y', 1}, {{"Y", "N"}, 'n', 2},
      {{"Y", "N"}, 'N', 2},   {{"Y", "N"}, 'x', 0}, {{"Y", "N"}, 13, 0},
      {{"Y", "N"}, 10, 0},    {{"Y", "N"}, 26, 0},  {{"Y", "N", "Y"}, 'y', 3},
      {{"y"}, 'y', 0},        {{"y"}, 'Y', 0},      {{"YES", "NO"}, 'y', 0},
      {{"YES", "Y"}, 'y', 2}, {{"", "N"}, 'n', 2},  {{"1", "2", "3"}, '2', 2},
      {{"?", "."}, '.', 2},   {{"{"}, '[', 0},      {{}, 'y', 0},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (auto argument : c.arguments) shown += std::string(argument) + ' ';
    EXPECT_EQ(MatchingArgument(c.arguments, c.typed), c.position)
        << "arguments: " << shown << "typed: " << int{c.typed};
  }
}

TEST(MatchingArgument, ArgumentsPastTheLargestExitCodeNeverMatch) {
  // One argument more than can be answered: index kLastAnswerablePosition - 1 holds the last
  // position that counts, and the next index the first that does not.
  std::vector<std::string_view> arguments(kLastAnswerablePosition + 1, "-");
  arguments[kLastAnswerablePosition - 1] = "A";
  arguments[kLastAnswerablePosition] = "B";
  EXPECT_EQ(MatchingArgument(arguments, 'a'), kLastAnswerablePosition);
  EXPECT_EQ(MatchingArgument(arguments, 'b'), 0);
  // An equal argument past the limit must not take the answer away either.
  arguments[kLastAnswerablePosition] = "A";
  EXPECT_EQ(MatchingArgument(arguments, 'a'), kLastAnswerablePosition);
}

}  // namespace
}  // namespace kalidrox
