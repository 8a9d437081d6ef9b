/*
 * Copies the text of an element A entry into its still empty counterparts, guided by a table of
 * source and target fields. Only texts change; the numeric values wait for ConvertEntries.
 */
#include "input/carry_over.h"

#include <array>

namespace kalidrox {
namespace {

struct CarryOverRule {
  int from;
  std::array<int, 3> into;  // 0 ends a shorter list
};

constexpr std::array<CarryOverRule, 7> kCarryOverRules = {{
    {field::dA, {field::dB, field::dC, 0}},
    {field::h1, {field::h2, field::h3, 0}},
    {field::rA, {field::rB, field::rC, 0}},
    {field::pA, {field::pB, field::pC, 0}},
    {field::eA, {field::eB, field::eC, field::eE}},
    {field::aA, {field::aB, field::aC, 0}},
    {field::kA, {field::kB, field::kC, 0}},
}};

}  // namespace

std::vector<int> CarryOverText(DataSet& data, int number) {
  std::vector<int> filled;
  // The reference stays good while targets are filled, since no rule lists its own source as a
  // target.
  const std::string& text = data.Field(number).text;
  if (text.empty()) return filled;
  for (const CarryOverRule& rule : kCarryOverRules) {
    if (rule.from != number) continue;
    for (int target : rule.into) {
      // Filled targets keep their text: if pB has one, an entry for pA reaches pC alone.
      if (target == 0 || !data.Field(target).text.empty()) continue;
      data.Field(target).text = text;
      filled.push_back(target);
    }
  }
  return filled;
}

}  // namespace kalidrox
