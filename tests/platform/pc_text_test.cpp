/*
 * Checks the conversion of UTF-8 text to a one-byte code page, through `_pc` literals and through
 * EncodeMazovia.
 */
#include "platform/pc_text.h"

#include <gtest/gtest.h>

namespace kalidrox {
namespace {

TEST(PcText, LiteralsAreConvertedToTheCodePage) {
  EXPECT_EQ(" Powrót na start ?"_pc.bytes(), " Powr\xA2t na start ?");
  EXPECT_EQ("╡ Dane"_pc.bytes(), "\xB5 Dane");
  EXPECT_EQ("\a Mylny"_pc.bytes(), "\a Mylny");
  EXPECT_EQ(U'╛'_pc, 0xBE);
}

TEST(PcText, TextsOutsideTheCodePageOrMalformedAreRefused) {
  // After the euro sign: a lone lead byte, one without its continuation, a cut sequence,
  // impossible bytes, an emoji.
  const char* refused[] = {"cena 5 €", "\xC3",     "\xC3\x28",
                           "\xE2\x95", "\xFF\xFE", "\xF0\x9F\x98\x80"};
  for (const char* text : refused) EXPECT_FALSE(EncodeMazovia(text).has_value()) << text;
  EXPECT_EQ(EncodeMazovia("zażółć gęślą jaźń"), "za\xA7\xA2\x92\x8D g\x91\x9El\x86 ja\xA6\xA4");
}

}  // namespace
}  // namespace kalidrox
