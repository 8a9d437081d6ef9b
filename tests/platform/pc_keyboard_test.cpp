/*
 * Holds the scan codes given for characters and function keys. Both signs of a key share one code,
 * as / and ? share 53, and 0 stands for no key.
 */
#include "platform/pc_keyboard.h"

#include <gtest/gtest.h>

namespace kalidrox {
namespace {

TEST(PcKeyboard, UsScanCodesOfPrintableCharacters) {
  const struct {
    char character;
    int scan;
  } cases[] = {{'a', 30}, {'A', 30}, {'d', 32}, {'k', 37}, {'p', 25}, {'H', 35}, {'K', 37},
               {'M', 50}, {'P', 25}, {'0', 11}, {'"', 40}, {'@', 3},  {'~', 41}, {' ', 57},
               {'/', 53}, {'?', 53}, {'|', 43}, {'.', 52}, {'=', 13}, {'-', 12}};
  for (const auto& c : cases) EXPECT_EQ(ScanCodeOfAscii(c.character), c.scan) << c.character;
}

TEST(PcKeyboard, NonPrintableCodesHaveNoScanCode) {
  EXPECT_EQ(ScanCodeOfAscii(7), 0);
  EXPECT_EQ(ScanCodeOfAscii(200), 0);
}

TEST(PcKeyboard, FunctionKeys) {
  EXPECT_EQ(keys::FunctionKey(1).scan, 59);
  EXPECT_EQ(keys::FunctionKey(10).scan, 68);
  // F1 to F10 run from 59 to 68; F11 does not go on at 69 but starts again at 133.
  EXPECT_EQ(keys::FunctionKey(11).scan, 133);
  EXPECT_EQ(keys::FunctionKey(12).scan, 134);
}

}  // namespace
}  // namespace kalidrox
