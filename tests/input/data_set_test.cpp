#include "input/data_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalidrox {
namespace {

using testing::ElementsAre;

// Keeps the order of the fields, so comparing with ElementsAre checks the position of each symbol
// as well as its presence.
std::vector<std::string> Symbols(const DataSet& data) {
  std::vector<std::string> symbols;
  for (const ParameterField& field : data.fields) symbols.emplace_back(field.symbol);
  return symbols;
}

TEST(DataSet, StartsEmptyWithAContactAndTheParametersInFormOrder) {
  const DataSet data = MakeDataSet();
  EXPECT_EQ(data.contact, ContactMode::TAK);
  EXPECT_THAT(Symbols(data), ElementsAre("dA", "h1", "rA", "pA", "H", "eA", "αA", "kA", "dB", "h2",
                                         "rB", "pB", "eB", "αB", "kB", "dC", "rC", "pC", "eC", "αC",
                                         "kC", "Tc", "Te", "I", "h3", "F", "eE"));
  for (const ParameterField& field : data.fields) {
    SCOPED_TRACE(std::string(field.symbol));
    EXPECT_TRUE(field.text.empty());
    EXPECT_EQ(field.value, 0);
  }
}

TEST(DataSet, FieldNumbersNameTheirParameters) {
  const DataSet data = MakeDataSet();
  EXPECT_EQ(data.Field(field::aA).symbol, "αA");
  EXPECT_EQ(data.Field(field::h2).symbol, "h2");
  EXPECT_EQ(data.Field(field::kC).symbol, "kC");
  EXPECT_EQ(data.Field(field::h3).symbol, "h3");
  EXPECT_EQ(data.Field(field::eE).symbol, "eE");
}

TEST(DataSet, OnlyHardnessAndForceAreLeftOutWithoutAContact) {
  const DataSet data = MakeDataSet();
  for (int number = 1; number <= kFieldCount; ++number) {
    SCOPED_TRACE(number);
    const bool contactOnly = number == field::H || number == field::F;
    EXPECT_EQ(data.Field(number).contactOnly, contactOnly);
    EXPECT_TRUE(IsFieldNeeded(data.Field(number), ContactMode::TAK));
    EXPECT_EQ(IsFieldNeeded(data.Field(number), ContactMode::NIE), !contactOnly);
  }
}

TEST(DataSet, ResetEmptiesTextsAndValuesButKeepsTheContactSwitch) {
  DataSet data = MakeDataSet();
  data.contact = ContactMode::NIE;
  for (ParameterField& field : data.fields) {
    field.text = "1";
    field.value = 1;
  }
  // Must undo the 1s written above, yet keep the contact switch, the symbols and the bounds.
  ResetDataSet(data);
  EXPECT_EQ(data.contact, ContactMode::NIE);
  for (const ParameterField& field : data.fields) {
    EXPECT_TRUE(field.text.empty());
    EXPECT_EQ(field.value, 0);
  }
  EXPECT_EQ(data.Field(field::aA).symbol, "αA");
  EXPECT_EQ(data.Field(field::I).upper, 4000);
}

TEST(DataSet, ConvertEntriesReadsEveryTextAndStoresZeroForRefusedOnes) {
  DataSet data = MakeDataSet();
  data.contact = ContactMode::NIE;
  // A fresh set already holds 0 in every value. Starting from 7 proves that a 0 found later was
  // stored by the conversion.
  for (ParameterField& field : data.fields) field.value = 7;
  data.Field(field::dA).text = "0.05";
  data.Field(field::h1).text = "";
  // A decimal comma refuses the whole text; the digit before it is not kept as 1.
  data.Field(field::rA).text = "1,5";
  data.Field(field::H).text = "2e8";  // stale from an earlier pass with a contact
  // Conversion does not look at the range: -300 is stored although the check accepts only 0.01 to
  // 0.8 for this field.
  data.Field(field::eE).text = "-3E+2";
  ConvertEntries(data);
  EXPECT_EQ(data.Value(field::dA), 0.05);
  EXPECT_EQ(data.Value(field::h1), 0);
  EXPECT_EQ(data.Value(field::rA), 0);
  EXPECT_EQ(data.Value(field::H), 2e8);
  EXPECT_EQ(data.Value(field::eE), -300);
  EXPECT_EQ(data.Value(field::F), 0);
  EXPECT_EQ(data.Field(field::dA).text, "0.05");
  EXPECT_EQ(data.contact, ContactMode::NIE);
}

}  // namespace
}  // namespace kalidrox
