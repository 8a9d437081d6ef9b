#include "input/carry_over.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kalidrox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CarryOverText, FillsTheEmptyTargetsOfAnEntryForElementA) {
  DataSet data = MakeDataSet();
  data.Field(field::eA).text = "0.03";
  // This target is already filled, so its 0.5 must stay and its number must not be returned.
  data.Field(field::eC).text = "0.5";
  EXPECT_THAT(CarryOverText(data, field::eA), ElementsAre(field::eB, field::eE));
  EXPECT_EQ(data.Field(field::eB).text, "0.03");
  EXPECT_EQ(data.Field(field::eC).text, "0.5");
  EXPECT_EQ(data.Field(field::eE).text, "0.03");
}

TEST(CarryOverText, EveryFieldOfAWithItsTargets) {
  struct Case {
    int from;
    std::vector<int> into;
  };
  const Case cases[] = {
      {field::dA, {field::dB, field::dC}},
      {field::h1, {field::h2, field::h3}},
      {field::rA, {field::rB, field::rC}},
      {field::pA, {field::pB, field::pC}},
      {field::H, {}},
      {field::eA, {field::eB, field::eC, field::eE}},
      {field::aA, {field::aB, field::aC}},
      {field::kA, {field::kB, field::kC}},
      {field::dB, {}},
      {field::Tc, {}},
  };
  for (const Case& c : cases) {
    DataSet data = MakeDataSet();
    data.Field(c.from).text = "7";
    EXPECT_EQ(CarryOverText(data, c.from), c.into) << c.from;
    int filled = 0;
    for (const ParameterField& f : data.fields) filled += f.text == "7" ? 1 : 0;
    EXPECT_EQ(filled, 1 + static_cast<int>(c.into.size())) << c.from;
  }
}

TEST(CarryOverText, AnEmptyEntryCarriesNothing) {
  DataSet data = MakeDataSet();
  EXPECT_THAT(CarryOverText(data, field::dA), IsEmpty());
  EXPECT_EQ(data.Field(field::dB).text, "");
}

}  // namespace
}  // namespace kalidrox
