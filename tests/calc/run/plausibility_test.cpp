#include "calc/run/plausibility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kalidrox {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Plausibility, WarnsOnlyAboveTheLimit) {
  EXPECT_THAT(PlausibilityWarnings(350), IsEmpty());
  EXPECT_THAT(PlausibilityWarnings(3699.999), IsEmpty());
  EXPECT_THAT(PlausibilityWarnings(3700), IsEmpty());
  EXPECT_THAT(PlausibilityWarnings(std::nextafter(3700.0, 4000.0)),
              ElementsAre(kImplausibleTemperatureWarning));
  EXPECT_THAT(PlausibilityWarnings(8.5e8), ElementsAre(kImplausibleTemperatureWarning));
}

}  // namespace
}  // namespace kalidrox
