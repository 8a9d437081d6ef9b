/*
 * Builds a 128-entry table from the layout rows while compiling, so a scan code is found at run
 * time by one array read.
 */
#include "platform/pc_keyboard.h"

#include <array>
#include <string_view>

namespace kalidrox {
namespace {

struct ScanRow {
  std::uint8_t scan;
  std::string_view characters;
};

// US layout: a key's unshifted and shifted characters share its scan code.
constexpr auto kUsLayout = std::to_array<ScanRow>({
    {57, " "},   {2, "1!"},  {3, "2@"},   {4, "3#"},  {5, "4$"},  {6, "5%"},  {7, "6^"},
    {8, "7&"},   {9, "8*"},  {10, "9("},  {11, "0)"}, {12, "-_"}, {13, "=+"}, {16, "qQ"},
    {17, "wW"},  {18, "eE"}, {19, "rR"},  {20, "tT"}, {21, "yY"}, {22, "uU"}, {23, "iI"},
    {24, "oO"},  {25, "pP"}, {26, "[{"},  {27, "]}"}, {30, "aA"}, {31, "sS"}, {32, "dD"},
    {33, "fF"},  {34, "gG"}, {35, "hH"},  {36, "jJ"}, {37, "kK"}, {38, "lL"}, {39, ";:"},
    {40, "'\""}, {41, "`~"}, {43, "\\|"}, {44, "zZ"}, {45, "xX"}, {46, "cC"}, {47, "vV"},
    {48, "bB"},  {49, "nN"}, {50, "mM"},  {51, ",<"}, {52, ".>"},
});

// Codes that no row names keep the 0 from the empty braces.
constexpr std::array<std::uint8_t, 128> BuildAsciiScanCodes() {
  std::array<std::uint8_t, 128> codes{};
  for (const ScanRow& row : kUsLayout) {
    for (char c : row.characters) codes[static_cast<std::uint8_t>(c)] = row.scan;
  }
  // Scan code 53 has no row above, so without these two lines '/' and '?' would give 0.
  codes['/'] = 53;
  codes['?'] = 53;
  return codes;
}

constexpr std::array<std::uint8_t, 128> kAsciiScanCodes = BuildAsciiScanCodes();

}  // namespace

std::uint8_t ScanCodeOfAscii(std::uint8_t character) {
  return character < 128 ? kAsciiScanCodes[character] : 0;
}

// The cast comes first, so a negative char becomes a code above 127 and gets scan 0. 'A' gives
// {65, 30} and 'a' {97, 30}.
Key KeyOfAscii(char character) {
  const auto code = static_cast<std::uint8_t>(character);
  return Key{code, ScanCodeOfAscii(code)};
}

}  // namespace kalidrox
