#pragma once

// Mazovia code page (Polish PC character set), generated from the byte to
// Unicode table kept with the project's documents.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace kalidrox {

// What the bytes 128-255 mean as text; below 128 the code page is ASCII.
inline constexpr auto kMazoviaUpperHalf = std::to_array<char32_t>({
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x0105, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x0107, 0x00C4, 0x0104, 0x0118, 0x0119, 0x0142, 0x00F4, 0x00F6, 0x0106, 0x00FB, 0x00F9,
    0x015A, 0x00D6, 0x00DC, 0x00A2, 0x0141, 0x00A5, 0x015B, 0x0192, 0x0179, 0x017B, 0x00F3, 0x00D3,
    0x0144, 0x0143, 0x017A, 0x017C, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
});
static_assert(kMazoviaUpperHalf.size() == 128);

// What a screen cell shows for the control codes 0-31: the PC glyphs, and a
// blank for byte 0. Every other byte shows what it means, but for 127.
inline constexpr auto kControlGlyphs = std::to_array<char32_t>({
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
});
static_assert(kControlGlyphs.size() == 32);
inline constexpr char32_t kDeleteGlyph = 0x2302;

// What each byte means as text (control codes are themselves).
inline constexpr std::array<char32_t, 256> kMazoviaMeaning = [] {
  std::array<char32_t, 256> meaning{};
  for (std::size_t byte = 0; byte < 128; ++byte) meaning[byte] = static_cast<char32_t>(byte);
  for (std::size_t byte = 128; byte < 256; ++byte) meaning[byte] = kMazoviaUpperHalf[byte - 128];
  return meaning;
}();

// What a screen cell holding the byte shows.
inline constexpr std::array<char32_t, 256> kMazoviaGlyph = [] {
  std::array<char32_t, 256> glyph = kMazoviaMeaning;
  std::copy(kControlGlyphs.begin(), kControlGlyphs.end(), glyph.begin());
  glyph[0x7F] = kDeleteGlyph;
  return glyph;
}();

constexpr char32_t MazoviaMeaning(std::uint8_t byte) { return kMazoviaMeaning[byte]; }

constexpr char32_t MazoviaGlyph(std::uint8_t byte) { return kMazoviaGlyph[byte]; }

// The byte for a character, if the code page has it. Codes below 128 are
// ASCII and map to themselves, control codes included.
constexpr std::optional<std::uint8_t> UnicodeToMazovia(char32_t code) {
  if (code < 0x80) return static_cast<std::uint8_t>(code);
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    if (kMazoviaMeaning[static_cast<std::size_t>(byte)] == code) {
      return static_cast<std::uint8_t>(byte);
    }
  }
  return std::nullopt;
}

}  // namespace kalidrox
