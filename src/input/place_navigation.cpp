#include "input/place_navigation.h"

namespace kalidrox {
namespace {

constexpr std::uint8_t kScanUp = 72;
constexpr std::uint8_t kScanDown = 80;
constexpr std::uint8_t kScanLeft = 75;
constexpr std::uint8_t kScanRight = 77;

bool IsContactPlace(std::uint8_t place) { return place == field::H || place == field::F; }

}  // namespace

std::uint8_t PlaceAfterArrow(std::uint8_t place, std::uint8_t scan, ContactMode contact) {
  switch (scan) {
    case kScanUp: --place; break;
    case kScanDown: ++place; break;
    case kScanLeft: place = static_cast<std::uint8_t>(place - 6); break;
    case kScanRight: place = static_cast<std::uint8_t>(place + 6); break;
    default: return place;
  }
  if (place > kPlaceCount) place = 1;
  if (place == 0) place = kPlaceCount;
  if (contact == ContactMode::NIE && IsContactPlace(place)) {
    if (scan == kScanUp) --place;
    if (scan == kScanDown) ++place;
  }
  return place;
}

std::uint8_t PlaceAfterEntry(std::uint8_t place, bool taken, ContactMode contact) {
  if (taken) ++place;
  if (contact == ContactMode::NIE && IsContactPlace(place)) ++place;
  return place > kPlaceCount ? 1 : place;
}

}  // namespace kalidrox
