/*
 * Checks by samples the conversion between Unicode and the code page in both directions. A
 * character outside the page gives an empty result and no substitute, and a byte has two readings:
 * the glyph the screen shows for it and the character it means.
 */
#include "platform/mazovia.h"

#include <gtest/gtest.h>

namespace kalidrox {
namespace {

TEST(Mazovia, PolishLettersRoundTrip) {
  const struct {
    char32_t letter;
    std::uint8_t byte;
  } cases[] = {
      {U'ą', 0x86}, {U'ć', 0x8D}, {U'ę', 0x91}, {U'ł', 0x92}, {U'ń', 0xA4}, {U'ó', 0xA2},
      {U'ś', 0x9E}, {U'ź', 0xA6}, {U'ż', 0xA7}, {U'Ą', 0x8F}, {U'Ć', 0x95}, {U'Ę', 0x90},
      {U'Ł', 0x9C}, {U'Ń', 0xA5}, {U'Ó', 0xA3}, {U'Ś', 0x98}, {U'Ź', 0xA0}, {U'Ż', 0xA1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnicodeToMazovia(c.letter), c.byte);
    EXPECT_EQ(MazoviaMeaning(c.byte), c.letter);
  }
}

TEST(Mazovia, LineDrawingAndSymbolsOfTheProgram) {
  for (char32_t symbol : {U'═', U'│', U'╡', U'╞', U'╒', U'╛', U'█', U'░', U'■', U'°', U'÷', U'∙',
                          U'≈', U'≡', U'≤', U'α', U'Ω'}) {
    const auto byte = UnicodeToMazovia(symbol);
    ASSERT_TRUE(byte.has_value()) << static_cast<unsigned>(symbol);
    EXPECT_EQ(MazoviaGlyph(*byte), symbol);
  }
}

TEST(Mazovia, CharactersOutsideTheCodePageAreRefused) {
  for (char32_t outside : {U'€', U'ŕ', U'ő', U'中', U'✓'}) {
    EXPECT_FALSE(UnicodeToMazovia(outside).has_value()) << static_cast<unsigned>(outside);
  }
}

// Byte 0x07 shows a bullet but means the bell, so the two readings must stay apart for control
// bytes.
TEST(Mazovia, ControlBytesShowPcGlyphs) {
  EXPECT_EQ(MazoviaGlyph(0x00), U' ');
  EXPECT_EQ(MazoviaGlyph(0x07), U'•');
  EXPECT_EQ(MazoviaGlyph(0x7F), U'⌂');
  EXPECT_EQ(MazoviaMeaning(0x07), U'\a');
}

}  // namespace
}  // namespace kalidrox
