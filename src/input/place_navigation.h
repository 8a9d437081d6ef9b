#pragma once

#include <cstdint>

#include "input/data_set.h"

namespace kalidrox {

// The cursor places of the data form: places 1-27 are the fields, place 28
// is the contact switch.
inline constexpr int kPlaceCount = kFieldCount + 1;
inline constexpr int kSwitchPlace = kPlaceCount;

// The place an arrow key (by its scan code) moves the cursor to; other
// scan codes leave it. Up and Down step by one, Left and Right by six, in
// the place's eight unsigned bits, so that Left from places 1-5 wraps
// above 28 and lands on place 1. Without a contact Up and Down pass over
// H and F.
std::uint8_t PlaceAfterArrow(std::uint8_t place, std::uint8_t scan, ContactMode contact);

// The place after an entry: the next one when the entry was taken, then
// past H or F without a contact, and round to place 1 after the last.
std::uint8_t PlaceAfterEntry(std::uint8_t place, bool taken, ContactMode contact);

}  // namespace kalidrox
