#pragma once

#include <cstdint>
#include <optional>

namespace kalidrox {

// The character a byte stands for in text (control codes are themselves).
char32_t MazoviaMeaning(std::uint8_t byte);

// The character a screen cell holding the byte shows.
char32_t MazoviaGlyph(std::uint8_t byte);

// The byte for a character, if the code page has it. Codes below 128 are
// ASCII and map to themselves, control codes included.
std::optional<std::uint8_t> UnicodeToMazovia(char32_t code);

}  // namespace kalidrox
