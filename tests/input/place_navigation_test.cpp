/*
 * Checks the two pure functions that decide where the cursor goes on the form, one after an arrow
 * key and one after an entry. Each test runs a table of cases through one function, and a failing
 * row is named by its start place and input. Places run from 1 to 28, and the contact mode decides
 * whether 5 (H) and 26 (F) are passed over.
 */
#include "input/place_navigation.h"

#include <gtest/gtest.h>

namespace kalidrox {
namespace {

constexpr std::uint8_t kUp = 72, kDown = 80, kLeft = 75, kRight = 77;

struct ArrowCase {
  ContactMode contact;
  int from;
  std::uint8_t scan;
  int to;
};

TEST(PlaceAfterArrow, MovesAndWrapsAsTheEightBitPlaceDoes) {
  // The sideways rows fit a step of 6 in eight bits, with 0 becoming 28 and anything above 28
  // becoming 1: Left from 6 gives 0, so 28, while Left from 3 gives 253, so 1.
  const ArrowCase cases[] = {
      {ContactMode::TAK, 1, kUp, 28},
      {ContactMode::TAK, 28, kDown, 1},
      {ContactMode::TAK, 3, kLeft, 1},
      {ContactMode::TAK, 5, kLeft, 1},
      {ContactMode::TAK, 6, kLeft, 28},
      {ContactMode::TAK, 7, kLeft, 1},
      {ContactMode::TAK, 13, kLeft, 7},
      {ContactMode::TAK, 22, kRight, 28},
      {ContactMode::TAK, 23, kRight, 1},
      {ContactMode::TAK, 28, kRight, 1},
      {ContactMode::TAK, 4, kDown, 5},
      {ContactMode::TAK, 6, kUp, 5},
      {ContactMode::TAK, 25, kDown, 26},
      {ContactMode::TAK, 10, 71, 10},  // Home
      // Without a contact Up and Down pass over H and F; Left and Right do not.
      {ContactMode::NIE, 6, kUp, 4},
      {ContactMode::NIE, 4, kDown, 6},
      {ContactMode::NIE, 25, kDown, 27},
      {ContactMode::NIE, 27, kUp, 25},
      {ContactMode::NIE, 11, kLeft, 5},
      {ContactMode::NIE, 20, kRight, 26},
      {ContactMode::NIE, 1, kUp, 28},
      {ContactMode::NIE, 28, kDown, 1},
  };
  for (const ArrowCase& c : cases) {
    // The scan code is widened to int for the message because a std::uint8_t would be streamed as
    // a character.
    EXPECT_EQ(PlaceAfterArrow(static_cast<std::uint8_t>(c.from), c.scan, c.contact), c.to)
        << "from " << c.from << " scan " << int{c.scan}
        << (c.contact == ContactMode::NIE ? " NIE" : " TAK");
  }
}

struct EntryCase {
  ContactMode contact;
  int from;
  bool taken;
  int to;
};

TEST(PlaceAfterEntry, NextPlaceWhenTakenPastHAndFWithoutAContact) {
  const EntryCase cases[] = {
      {ContactMode::TAK, 1, true, 2},
      {ContactMode::TAK, 1, false, 1},
      {ContactMode::TAK, 4, true, 5},
      {ContactMode::TAK, 27, true, 28},
      {ContactMode::NIE, 4, true, 6},
      {ContactMode::NIE, 25, true, 27},
      // A refused entry on H without a contact still leaves H.
      {ContactMode::NIE, 5, false, 6},
      {ContactMode::NIE, 26, false, 27},
      {ContactMode::NIE, 27, true, 28},
  };
  for (const EntryCase& c : cases) {
    EXPECT_EQ(PlaceAfterEntry(static_cast<std::uint8_t>(c.from), c.taken, c.contact), c.to)
        << "from " << c.from << (c.taken ? " taken" : " refused");
  }
}

}  // namespace
}  // namespace kalidrox
