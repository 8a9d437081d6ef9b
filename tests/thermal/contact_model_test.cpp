#include "thermal/contact_model.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kalidrox {
namespace {

constexpr double kPi = std::numbers::pi;

double SectionOf(double diameter) { return kPi * diameter * diameter / 4; }

TEST(ContactModel, ResistanceExample) {
  EXPECT_NEAR(ContactResistance(1.75e-8, 1e9, 100), 1.5e-5, 0.05e-5);
}

TEST(ContactModel, ResistanceFollowsTheResistivity) {
  const ContactLoad load = MakeContactLoad(1e9, 100);
  EXPECT_DOUBLE_EQ(ContactResistance(3.5e-8, load), 2 * ContactResistance(1.75e-8, load));
  EXPECT_EQ(ContactResistance(1.75e-8, load), ContactResistance(1.75e-8, 1e9, 100));
}

TEST(ContactModel, TemperatureExample) {
  const double rise =
      ComputeContactTemperature(400, 1.75e-8, 390, SectionOf(0.05), 1e9, 100, 1000) - 400;
  EXPECT_NEAR(rise, 0.66, 0.005);
}

// The spot radius equals the share radius exactly when F / H is the whole
// cross-section; a larger force than that still heats the spots.
TEST(ContactModel, RiseVanishesOnlyWhenSpotAndShareRadiiAgree) {
  const double H = 1e8;
  const double SA = SectionOf(0.002);
  const double Fequal = SA * H;
  const double flat = ComputeContactTemperature(350, 1e-7, 50, SA, H, Fequal, 2000);
  EXPECT_NEAR(flat, 350, 1e-9);

  for (const double force : {Fequal / 4, Fequal * 4, 1.0, 3000.0}) {
    SCOPED_TRACE(force);
    EXPECT_GT(ComputeContactTemperature(350, 1e-7, 50, SA, H, force, 2000), 350);
  }
}

}  // namespace
}  // namespace kalidrox
