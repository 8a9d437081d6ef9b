#include "config/configuration_pictures.h"

#include <algorithm>

namespace kalidrox {
namespace {

// The line texts the pictures are made of: chamber wall in double line,
// condensation screen in single line, the path's elements as bands about
// the axis in cell 16. kLines[n - 1] is line n; the pictures below
// refer to lines by n.
constexpr auto kLines = std::to_array<PcText>({
    "╓────────────┤ │ ├────────────╖"_pc,  // 1: wall, top, opening for C of 3 cells
    "║┌───────────│ │ │───────────┐║"_pc,  // 2: screen, top edge, C of 3 cells
    "║└───────────│ │ │───────────┘║"_pc,  // 3: screen, bottom edge, C of 3 cells
    "╙────────────┤ │ ├────────────╜"_pc,  // 4: wall, bottom, opening for C of 3 cells
    "╓──────────┤   │   ├──────────╖"_pc,  // 5: wall, top, opening for C of 7 cells
    "║┌─────────│   │   │─────────┐║"_pc,  // 6: screen, top edge, C of 7 cells
    "║└─────────│   │   │─────────┘║"_pc,  // 7: screen, bottom edge, C of 7 cells
    "╙──────────┤   │   ├──────────╜"_pc,  // 8: wall, bottom, opening for C of 7 cells
    "║│           │ ∙ │           │║"_pc,  // 9: element, width 3, axis dot
    "║│        │    ∙    │        │║"_pc,  // 10: element, width 9, axis dot
    "║│            │∙│            │║"_pc,  // 11: element, width 1, axis dot
    "║│         │   ∙   │         │║"_pc,  // 12: element, width 7, axis dot
    "║│          │  ∙  │          │║"_pc,  // 13: element, width 5, axis dot
    "║│         │   │   │         │║"_pc,  // 14: element, width 7, axis line
    "║│      │      │      │      │║"_pc,  // 15: element, width 13, axis line
    "║│        ┌──┴─┼─┴──┐        │║"_pc,  // 16: widening 3 → 9
    "║│        ├────┼────┤        │║"_pc,  // 17: equal widths 9
    "║│        └──┬─┼─┬──┘        │║"_pc,  // 18: narrowing 9 → 3
    "║│        └┬───┼───┬┘        │║"_pc,  // 19: narrowing 9 → 7
    "║│        ┌┴───┼───┴┐        │║"_pc,  // 20: widening 7 → 9
    "║│      ┌─┴────┼────┴─┐      │║"_pc,  // 21: widening 9 → 13
    "║│      └─┬────┼────┬─┘      │║"_pc,  // 22: narrowing 13 → 9
    "║│        └───┬┼┬───┘        │║"_pc,  // 23: narrowing 9 → 1
    "║│        ┌───┴┼┴───┐        │║"_pc,  // 24: widening 1 → 9
    "║│           ├─┼─┤           │║"_pc,  // 25: equal widths 3
    "║│           └┬┼┬┘           │║"_pc,  // 26: narrowing 3 → 1
    "║│           ┌┴┼┴┐           │║"_pc,  // 27: widening 1 → 3
    "║│            ├┼┤            │║"_pc,  // 28: equal widths 1
    "║│         └──┬┼┬──┘         │║"_pc,  // 29: narrowing 7 → 1
    "║│         ┌──┴┼┴──┐         │║"_pc,  // 30: widening 1 → 7
    "║│         └┬──┼──┬┘         │║"_pc,  // 31: narrowing 7 → 5
    "║│          └─┬┼┬─┘          │║"_pc,  // 32: narrowing 5 → 1
    "║│          ┌─┴┼┴─┐          │║"_pc,  // 33: widening 1 → 5
    "║│         ┌┴──┼──┴┐         │║"_pc,  // 34: widening 5 → 7
    "║│      ┌──┴───────┴──┐      │║"_pc,  // 35: widening 7 → 13, no axis mark
    "║│      └──┬───────┬──┘      │║"_pc,  // 36: narrowing 13 → 7, no axis mark
    "║│         ├───┼───┤         │║"_pc,  // 37: equal widths 7
    "║│         └─┬─┼─┬─┘         │║"_pc,  // 38: narrowing 7 → 3
    "║│         ┌─┴─┼─┴─┐         │║"_pc,  // 39: widening 3 → 7
    "╫┤   A____├─────────┤        ├╫"_pc,  // 40: centre, contact, A width 9
    "╫┤   A────│    ∙    │        ├╫"_pc,  // 41: centre, no contact, A width 9
    "╫┤   A_____├───────┤         ├╫"_pc,  // 42: centre, contact, A width 7
    "╫┤   A─────│   ∙   │         ├╫"_pc,  // 43: centre, no contact, A width 7
    "╫┤   A_______├───┤           ├╫"_pc,  // 44: centre, contact, A width 3
    "╫┤   A───────│ ∙ │           ├╫"_pc,  // 45: centre, no contact, A width 3
    "╫┤   A__├─────────────┤      ├╫"_pc,  // 46: centre, contact, A width 13
    "╫┤   A──│      ∙      │      ├╫"_pc,  // 47: centre, no contact, A width 13
    "╫┤   A________├─┤            ├╫"_pc,  // 48: centre, contact, A width 1
    "╫┤   A────────│∙│            ├╫"_pc,  // 49: centre, no contact, A width 1
    "╫┤   A__├─────────────┤  A≡B ├╫"_pc,  // 50: centre, contact, A≡B width 13
    "╫┤   A──│      ∙      │ ½A≡B ├╫"_pc,  // 51: centre, no contact, A≡B width 13
    "╫┤   A_____├───────┤   A≡B   ├╫"_pc,  // 52: centre, contact, A≡B width 7
    "╫┤   A─────│   ∙   │  ½A≡B   ├╫"_pc,  // 53: centre, no contact, A≡B width 7
    "╫┤   A_______├───┤     A≡B   ├╫"_pc,  // 54: centre, contact, A≡B width 3
    "╫┤   A───────│ ∙ │    ½A≡B   ├╫"_pc,  // 55: centre, no contact, A≡B width 3
    "╫┤   A_____├───────┤  A≡B≡C  ├╫"_pc,  // 56: centre, contact, A≡B≡C width 7
    "╫┤   A─────│   ∙   │ ½A≡B≡C  ├╫"_pc,  // 57: centre, no contact, A≡B≡C width 7
    "║│   B────│    ∙    │        │║"_pc,  // 58: label B, width 9
    "║│   C───────│ ∙ │           │║"_pc,  // 59: label C, width 3
    "║│   B───────│ ∙ │           │║"_pc,  // 60: label B, width 3
    "║│   B────────│∙│            │║"_pc,  // 61: label B, width 1
    "║│   C─────│   ∙   │         │║"_pc,  // 62: label C, width 7
    "║│   B──────│  ∙  │          │║"_pc,  // 63: label B, width 5
    "║│   C─────│   │   │         │║"_pc,  // 64: label C, width 7, axis line
});
static_assert(std::ranges::all_of(kLines,
                                  [](PcText line) { return line.size() == kPictureColumns; }),
              "every line is 31 cells");

struct PictureRows {
  std::array<int, 6> upper;  // lines 1-6, numbers into kLines
  int centreWithContact;     // line 7
  int centreWithoutContact;
  std::array<int, 6> lower;  // lines 8-13
};

constexpr int kPictureCount = 17;

// Pictures 1-17 in order; the comments give the interior widths of A, B, C.
constexpr std::array<PictureRows, kPictureCount> kPictures = {{
    {{1, 2, 9, 16, 10, 17}, 40, 41, {17, 58, 18, 59, 3, 4}},   // 1: 9, 9, 3
    {{1, 2, 9, 16, 10, 19}, 42, 43, {20, 58, 18, 59, 3, 4}},   // 2: 7, 9, 3
    {{1, 2, 9, 16, 10, 18}, 44, 45, {16, 58, 18, 59, 3, 4}},   // 3: 3, 9, 3
    {{1, 2, 9, 16, 10, 21}, 46, 47, {22, 58, 18, 59, 3, 4}},   // 4: 13, 9, 3
    {{1, 2, 9, 16, 10, 23}, 48, 49, {24, 58, 18, 59, 3, 4}},   // 5: 1, 9, 3
    {{1, 2, 9, 25, 9, 25}, 44, 45, {25, 60, 25, 59, 3, 4}},    // 6: 3, 3, 3
    {{1, 2, 9, 25, 9, 16}, 40, 41, {18, 60, 25, 59, 3, 4}},    // 7: 9, 3, 3
    {{1, 2, 9, 25, 9, 26}, 48, 49, {27, 60, 25, 59, 3, 4}},    // 8: 1, 3, 3
    {{1, 2, 9, 26, 11, 28}, 48, 49, {28, 61, 27, 59, 3, 4}},   // 9: 1, 1, 3
    {{5, 6, 12, 29, 11, 27}, 44, 45, {26, 61, 30, 62, 7, 8}},  // 10: 3, 1, 7
    {{5, 6, 12, 29, 11, 30}, 42, 43, {29, 61, 30, 62, 7, 8}},  // 11: 7, 1, 7
    {{5, 6, 12, 31, 13, 32}, 48, 49, {33, 63, 34, 62, 7, 8}},  // 12: 1, 5, 7
    {{1, 2, 9, 26, 11, 24}, 40, 41, {23, 61, 27, 59, 3, 4}},   // 13: 9, 1, 3
    {{5, 6, 12, 14, 35, 15}, 50, 51, {15, 36, 64, 12, 7, 8}},  // 14: A≡B 13, C 7
    {{5, 6, 12, 14, 12, 37}, 52, 53, {37, 12, 64, 12, 7, 8}},  // 15: A≡B 7, C 7
    {{5, 6, 12, 14, 12, 38}, 54, 55, {39, 12, 64, 12, 7, 8}},  // 16: A≡B 3, C 7
    {{5, 6, 12, 14, 12, 14}, 56, 57, {14, 12, 14, 12, 7, 8}},  // 17: A≡B≡C 7
}};

constexpr bool IsLineNumber(int number) {
  return number >= 1 && number <= static_cast<int>(kLines.size());
}
static_assert(std::ranges::all_of(kPictures,
                                  [](const PictureRows& rows) {
                                    return std::ranges::all_of(rows.upper, IsLineNumber) &&
                                           IsLineNumber(rows.centreWithContact) &&
                                           IsLineNumber(rows.centreWithoutContact) &&
                                           std::ranges::all_of(rows.lower, IsLineNumber);
                                  }),
              "every picture is made of catalogue lines");

constexpr PcText Line(int number) { return kLines[static_cast<std::size_t>(number - 1)]; }

}  // namespace

ConfigurationVariant VariantToDraw(const DataSet& data) {
  const double h1 = data.Value(field::h1), h2 = data.Value(field::h2), h3 = data.Value(field::h3);
  const bool diametersSet =
      data.Value(field::dA) > 0 && data.Value(field::dB) > 0 && data.Value(field::dC) > 0;
  if (h1 <= h2 && h2 <= h3 && diametersSet) return ClassifyConfiguration(data);
  return ConfigurationVariant{1, kPictureCount, data.contact};
}

std::array<PcText, kPictureLines> PictureLines(const ConfigurationVariant& variant) {
  const bool known = variant.picture >= 1 && variant.picture <= kPictureCount;
  const int number = known ? variant.picture : kPictureCount;
  const PictureRows& rows = kPictures[static_cast<std::size_t>(number - 1)];
  std::array<PcText, kPictureLines> lines;
  for (std::size_t i = 0; i < rows.upper.size(); ++i) lines[i] = Line(rows.upper[i]);
  lines[6] = Line(variant.contact == ContactMode::TAK ? rows.centreWithContact
                                                      : rows.centreWithoutContact);
  for (std::size_t i = 0; i < rows.lower.size(); ++i) lines[7 + i] = Line(rows.lower[i]);
  return lines;
}

}  // namespace kalidrox
