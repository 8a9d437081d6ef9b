/*
 * Moves the data form's cursor in unsigned eight-bit steps, brings it back into 1-28 and steps
 * past H and F when there is no contact.
 */
#include "input/place_navigation.h"

#include "platform/pc_keyboard.h"

namespace kalidrox {
namespace {

bool IsContactPlace(std::uint8_t place) { return place == field::H || place == field::F; }

}  // namespace

std::uint8_t PlaceAfterArrow(std::uint8_t place, std::uint8_t scan, ContactMode contact) {
  switch (scan) {
    case keys::kUp.scan:
      --place;
      break;
    case keys::kDown.scan:
      ++place;
      break;
    case keys::kLeft.scan:
      // From 3 this gives 253, which becomes 1 below; from 6 it gives 0, which becomes 28.
      place = static_cast<std::uint8_t>(place - 6);
      break;
    case keys::kRight.scan:
      place = static_cast<std::uint8_t>(place + 6);
      break;
    default:
      return place;
  }
  if (place > kPlaceCount) place = 1;
  if (place == 0) place = kPlaceCount;
  // Done after the wrap. One step is enough, as neither H (5) nor F (26) has a contact place
  // beside it: Up from 6 gives 5, then 4.
  if (contact == ContactMode::NIE && IsContactPlace(place)) {
    if (scan == keys::kUp.scan) --place;
    if (scan == keys::kDown.scan) ++place;
  }
  return place;
}

std::uint8_t PlaceAfterEntry(std::uint8_t place, bool taken, ContactMode contact) {
  if (taken) ++place;
  if (contact == ContactMode::NIE && IsContactPlace(place)) ++place;
  return place > kPlaceCount ? 1 : place;
}

}  // namespace kalidrox
