#include "config/configuration_classifier.h"

#include <gtest/gtest.h>

#include <cmath>

#include "config/geometry.h"

namespace kalidrox {
namespace {

using support::DataWith;
using support::Geometry;

struct Case {
  Geometry geometry;
  int lengthClass;
  int picture;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << c.geometry << " -> class " << c.lengthClass << " picture " << c.picture;
}

class ClassifierCase : public testing::TestWithParam<Case> {};

TEST_P(ClassifierCase, GivesClassAndPictureWhateverTheContact) {
  const Case& c = GetParam();
  for (ContactMode contact : {ContactMode::TAK, ContactMode::NIE}) {
    const ConfigurationVariant variant = ClassifyConfiguration(DataWith(c.geometry, contact));
    EXPECT_EQ(variant.LengthClass, c.lengthClass);
    EXPECT_EQ(variant.picture, c.picture);
    EXPECT_EQ(variant.contact, contact);
  }
}

constexpr double h1 = 0.01, h2 = 0.02, h3 = 0.03;

// Every ordering of three diameters, one picture each.
const Case kThreeElementsCases[] = {
    Case{{0.02, 0.02, 0.01, h1, h2, h3}, 3, 1},  Case{{0.02, 0.03, 0.01, h1, h2, h3}, 3, 2},
    Case{{0.02, 0.03, 0.02, h1, h2, h3}, 3, 3},  Case{{0.03, 0.02, 0.01, h1, h2, h3}, 3, 4},
    Case{{0.01, 0.03, 0.02, h1, h2, h3}, 3, 5},  Case{{0.02, 0.02, 0.02, h1, h2, h3}, 3, 6},
    Case{{0.03, 0.02, 0.02, h1, h2, h3}, 3, 7},  Case{{0.01, 0.02, 0.02, h1, h2, h3}, 3, 8},
    Case{{0.02, 0.02, 0.03, h1, h2, h3}, 3, 9},  Case{{0.02, 0.01, 0.03, h1, h2, h3}, 3, 10},
    Case{{0.02, 0.01, 0.02, h1, h2, h3}, 3, 11}, Case{{0.01, 0.02, 0.03, h1, h2, h3}, 3, 12},
    Case{{0.03, 0.01, 0.02, h1, h2, h3}, 3, 13},
};
INSTANTIATE_TEST_SUITE_P(ThreeElements, ClassifierCase, testing::ValuesIn(kThreeElementsCases));

// B without length, then C without length: the outer diameter dC is set
// against the larger of dA and dB, even the diameter of an element that has
// no length.
const Case kTwoElementsCases[] = {
    Case{{0.02, 0.04, 0.03, 0.02, 0.02, 0.05}, 2, 14},
    Case{{0.04, 0.02, 0.03, 0.02, 0.02, 0.05}, 2, 14},
    Case{{0.02, 0.04, 0.04, 0.02, 0.02, 0.05}, 2, 15},
    Case{{0.04, 0.02, 0.04, 0.02, 0.02, 0.05}, 2, 15},
    Case{{0.02, 0.04, 0.05, 0.02, 0.02, 0.05}, 2, 16},
    Case{{0.02, 0.02, 0.02, 0.02, 0.02, 0.05}, 2, 15},
    Case{{0.02, 0.04, 0.03, 0.01, 0.03, 0.03}, 2, 14},
    Case{{0.02, 0.02, 0.02, 0.01, 0.03, 0.03}, 2, 15},
    Case{{0.02, 0.01, 0.09, 0.01, 0.03, 0.03}, 2, 16},
};
INSTANTIATE_TEST_SUITE_P(TwoElements, ClassifierCase, testing::ValuesIn(kTwoElementsCases));

// One element: the diameters are not looked at.
const Case kOneElementCases[] = {
    Case{{0.02, 0.02, 0.02, 0.03, 0.03, 0.03}, 1, 17},
    Case{{0.05, 0.01, 0.09, 0.03, 0.03, 0.03}, 1, 17},
    Case{{0.001, 0.1, 0.05, 0.5, 0.5, 0.5}, 1, 17},
};
INSTANTIATE_TEST_SUITE_P(OneElement, ClassifierCase, testing::ValuesIn(kOneElementCases));

// Values that differ in their last significant digit are different: no
// tolerance in either the diameters or the dimensions.
const Case kLastDigitCases[] = {
    Case{{0.0200, 0.0201, 0.0200, h1, h2, h3}, 3, 3},
    Case{{0.0201, 0.0200, 0.0200, h1, h2, h3}, 3, 7},
    Case{{0.0200, 0.0200, 0.0201, h1, h2, h3}, 3, 9},
    Case{{0.0200, 0.0200, 0.0200, 0.0200, 0.0201, 0.0201}, 2, 15},
    Case{{0.0200, 0.0200, 0.0201, 0.0200, 0.0200, 0.0201}, 2, 16},
    Case{{0.0200, 0.0200, 0.0200, 0.0300, 0.0300, 0.0301}, 2, 15},
    Case{{0.0200, 0.0200, 0.0200, 0.03, 0.03, 0.03}, 1, 17},
    Case{{0.02, std::nextafter(0.02, 1.0), 0.02, h1, h2, h3}, 3, 3},
    Case{{0.02, 0.02, 0.02, h1, std::nextafter(h1, 1.0), h3}, 3, 6},
};
INSTANTIATE_TEST_SUITE_P(LastDigit, ClassifierCase, testing::ValuesIn(kLastDigitCases));

// The dimensions in order are guaranteed by the data check; with them out of
// order an element without positive length is taken as having none.
const Case kDimensionsOutOfOrderCases[] = {
    Case{{0.02, 0.02, 0.01, 0.03, 0.02, 0.04}, 2, 14},
    Case{{0.02, 0.02, 0.01, 0.03, 0.02, 0.01}, 1, 17},
};
INSTANTIATE_TEST_SUITE_P(DimensionsOutOfOrder, ClassifierCase,
                         testing::ValuesIn(kDimensionsOutOfOrderCases));

}  // namespace
}  // namespace kalidrox
