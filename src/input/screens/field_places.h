#pragma once

#include <algorithm>
#include <array>

#include "input/place_navigation.h"

namespace kalidrox {

struct ScreenCell {
  int column;
  int row;
};

// Where each place's entry text starts on the form (place 1 is entry 0);
// an entry occupies the 16 cells from there. The form and the field editor
// both take the places from here.
inline constexpr std::array<ScreenCell, kPlaceCount> FieldPlaces = {{
    // dA, h1, rA, pA, H, eA, αA, kA
    {23, 2},
    {23, 3},
    {23, 4},
    {23, 5},
    {23, 6},
    {23, 7},
    {23, 8},
    {23, 9},
    // dB, h2, rB, pB, eB, αB, kB
    {23, 11},
    {23, 12},
    {23, 13},
    {23, 14},
    {23, 15},
    {23, 16},
    {23, 17},
    // dC, rC, pC, eC, αC, kC
    {23, 19},
    {23, 20},
    {23, 21},
    {23, 22},
    {23, 23},
    {23, 24},
    // Tc, Te, I, h3, F, eE
    {64, 17},
    {64, 18},
    {64, 19},
    {64, 20},
    {64, 21},
    {64, 22},
    // the mark of the contact switch
    {64, 24},
}};
static_assert(FieldPlaces.size() == 28, "one cell for each of the 27 fields and the switch");
static_assert(std::ranges::all_of(FieldPlaces, [](ScreenCell cell) { return cell.row > 0; }),
              "no place left out of the table");

constexpr ScreenCell PlaceCell(int place) {
  return FieldPlaces[static_cast<std::size_t>(place - 1)];
}

}  // namespace kalidrox
