/*
 * Checks that a warning appears only when the hottest temperature lies strictly above a level,
 * 3700 K by default or one passed by the caller.
 */
#include "calc/run/plausibility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kalidrox {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Plausibility, WarnsOnlyAboveTheLevel) {
  const std::string melted =
      "the hottest temperature lies above 3700 K, where every metal of a current path has melted: "
      "the result describes no design";
  EXPECT_THAT(PlausibilityWarnings(350), IsEmpty());
  EXPECT_THAT(PlausibilityWarnings(3699.999), IsEmpty());
  EXPECT_THAT(PlausibilityWarnings(3700), IsEmpty());
  // The next double above 3700 already warns while 3700 itself does not, which fixes the
  // comparison as strict.
  EXPECT_THAT(PlausibilityWarnings(std::nextafter(3700.0, 4000.0)), ElementsAre(melted));
  EXPECT_THAT(PlausibilityWarnings(8.5e8), ElementsAre(melted));

  // The user's own level, copper's melting point.
  EXPECT_THAT(PlausibilityWarnings(1358, 1358), IsEmpty());
  EXPECT_THAT(PlausibilityWarnings(1358.5, 1358),
              ElementsAre("the hottest temperature lies above 1358 K, the level of --warn-above"));
  // A caller's level replaces the default, so one warning results.
  EXPECT_THAT(PlausibilityWarnings(3000, 1358), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace kalidrox
