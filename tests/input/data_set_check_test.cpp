#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "input/data_set.h"

namespace kalidrox {
namespace {

using Entries = std::vector<std::pair<int, std::string>>;

// Every field within its range and h1 <= h2 <= h3.
const Entries kValidEntries = {
    {field::dA, "0.02"}, {field::h1, "0.1"},   {field::rA, "2e-8"},  {field::pA, "300"},
    {field::H, "1e9"},   {field::eA, "0.3"},   {field::aA, "0.004"}, {field::kA, "1.1"},
    {field::dB, "0.03"}, {field::h2, "0.2"},   {field::rB, "2e-8"},  {field::pB, "300"},
    {field::eB, "0.3"},  {field::aB, "0.004"}, {field::kB, "1.1"},   {field::dC, "0.04"},
    {field::rC, "2e-8"}, {field::pC, "300"},   {field::eC, "0.3"},   {field::aC, "0.004"},
    {field::kC, "1.1"},  {field::Tc, "350"},   {field::Te, "300"},   {field::I, "1000"},
    {field::h3, "0.3"},  {field::F, "500"},    {field::eE, "0.1"},
};

// The changes go in after the base, so they win where both name a field, and an empty text in the
// changes clears a field that the base filled. Only texts are set here; no value is converted
// before the check.
DataSet DataWith(ContactMode contact, const Entries& base, const Entries& changes) {
  DataSet data = MakeDataSet();
  data.contact = contact;
  for (const auto& [number, text] : base) data.Field(number).text = text;
  for (const auto& [number, text] : changes) data.Field(number).text = text;
  return data;
}

struct Case {
  const char* what;
  ContactMode contact;
  // Held by reference, so it must name a list that outlives the table, as the two lists at
  // namespace scope do.
  const Entries& base;
  Entries changes;
  bool complete;
  bool inRange;
  int focusField;  // checked only when a flag is false
};

const Entries kNothing;
constexpr ContactMode TAK = ContactMode::TAK;
constexpr ContactMode NIE = ContactMode::NIE;

TEST(CheckDataSet, FollowsTheScanRules) {
  const Case cases[] = {
      {"complete and in range", TAK, kValidEntries, {}, true, true, 0},
      {"everything empty with a contact", TAK, kNothing, {}, false, true, 27},
      {"everything empty without a contact", NIE, kNothing, {}, false, true, 27},
      {"no contact: H and F not needed", NIE, kValidEntries, {{5, ""}, {26, ""}}, true, true, 0},
      {"no contact: H and F not range-checked",
       NIE,
       kValidEntries,
       {{5, "0"}, {26, "1e9"}},
       true,
       true,
       0},
      {"contact: F missing", TAK, kValidEntries, {{26, ""}}, false, true, 26},
      {"contact: H missing", TAK, kValidEntries, {{5, ""}}, false, true, 5},
      {"contact: H out of range", TAK, kValidEntries, {{5, "1e6"}}, true, false, 5},
      {"last empty field wins", TAK, kValidEntries, {{3, ""}, {19, ""}}, false, true, 19},
      {"last field out of range wins",
       TAK,
       kValidEntries,
       {{3, "1"}, {27, "0.9"}},
       true,
       false,
       27},
      {"zero is out of range", TAK, kValidEntries, {{8, "0"}}, true, false, 8},
      {"a negative value is out of range", TAK, kValidEntries, {{12, "-300"}}, true, false, 12},
      {"a refused text reads as 0", TAK, kValidEntries, {{24, "1000 "}}, true, false, 24},
      {"out of range before the first empty field",
       TAK,
       kValidEntries,
       {{3, "1e-9"}, {12, ""}},
       false,
       false,
       12},
      {"not range-checked after the first empty field",
       TAK,
       kValidEntries,
       {{20, "0.5"}, {12, ""}},
       false,
       true,
       12},
      {"equal dimensions",
       TAK,
       kValidEntries,
       {{2, "0.2"}, {10, "0.2"}, {25, "0.2"}},
       true,
       true,
       0},
      {"h2 below h1", TAK, kValidEntries, {{2, "0.2"}, {10, "0.1"}, {25, "0.3"}}, true, false, 25},
      {"h3 below h2", TAK, kValidEntries, {{25, "0.15"}}, true, false, 25},
      {"h3 below h1", TAK, kValidEntries, {{2, "0.3"}, {10, "0.3"}, {25, "0.2"}}, true, false, 25},
      {"order is tested after an empty field",
       TAK,
       kValidEntries,
       {{1, ""}, {25, "0.15"}},
       false,
       false,
       25},
      {"a missing h2 reads as 0 and breaks the order",
       TAK,
       kValidEntries,
       {{10, ""}},
       false,
       false,
       25},
      {"a missing h1 keeps the order", NIE, kValidEntries, {{2, ""}}, false, true, 2},
      {"an empty field before the order test", TAK, kValidEntries, {{1, ""}}, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DataSetCheck check = CheckDataSet(DataWith(c.contact, c.base, c.changes));
    EXPECT_EQ(check.complete, c.complete);
    EXPECT_EQ(check.inRange, c.inRange);
    if (!c.complete || !c.inRange) {
      EXPECT_EQ(check.focusField, c.focusField);
    }
  }
}

// Writes a double with 17 significant digits, enough to read back the same double. With the
// default six digits the double just above 0.1 would print as 0.1 and count as within the bound.
std::string ExactText(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

struct Range {
  int number;
  const char* lower;
  const char* upper;
};

// Each bound typed as its decimal text is accepted; the nearest doubles outside are not.
TEST(CheckDataSet, AcceptsEveryFieldExactlyWithinItsBounds) {
  const Range ranges[] = {
      {1, "0.001", "0.1"},  {2, "0.002", "0.5"},    {3, "1e-8", "5e-7"},   {4, "10", "500"},
      {5, "1e7", "5e9"},    {6, "0.01", "0.8"},     {7, "0.001", "0.008"}, {8, "1", "2"},
      {9, "0.001", "0.1"},  {10, "0.002", "0.5"},   {11, "1e-8", "5e-7"},  {12, "10", "500"},
      {13, "0.01", "0.8"},  {14, "0.001", "0.008"}, {15, "1", "2"},        {16, "0.001", "0.1"},
      {17, "1e-8", "5e-7"}, {18, "10", "500"},      {19, "0.01", "0.8"},   {20, "0.001", "0.008"},
      {21, "1", "2"},       {22, "273", "500"},     {23, "273", "500"},    {24, "1", "4000"},
      {25, "0.002", "0.5"}, {26, "1", "3000"},      {27, "0.01", "0.8"},
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Range& range : ranges) {
    const double lower = TextToReal(range.lower).value;
    const double upper = TextToReal(range.upper).value;
    const std::pair<std::string, bool> texts[] = {
        {range.lower, true},
        {range.upper, true},
        {ExactText(std::nextafter(lower, 0.0)), false},
        {ExactText(std::nextafter(upper, inf)), false},
    };
    for (const auto& [text, accepted] : texts) {
      SCOPED_TRACE("field " + std::to_string(range.number) + " = " + text);
      Entries changes = {{range.number, text}};
      const bool dimension =
          range.number == field::h1 || range.number == field::h2 || range.number == field::h3;
      if (dimension) changes = {{field::h1, text}, {field::h2, text}, {field::h3, text}};
      const DataSetCheck check = CheckDataSet(DataWith(TAK, kValidEntries, changes));
      EXPECT_TRUE(check.complete);
      EXPECT_EQ(check.inRange, accepted);
      if (!accepted) {
        EXPECT_EQ(check.focusField, dimension ? field::h3 : range.number);
      }
    }
  }
}

TEST(CheckDataSet, KeepsTheDocumentedBoundaryExamples) {
  const std::pair<Entries, bool> cases[] = {
      {{{field::dA, "0.1"}}, true},       {{{field::dA, "0.001"}}, true},
      {{{field::dA, "0.1001"}}, false},   {{{field::dA, "0.0009"}}, false},
      {{{field::Tc, "273"}}, true},       {{{field::Tc, "500"}}, true},
      {{{field::Tc, "272.9"}}, false},    {{{field::Tc, "500.1"}}, false},
      {{{field::I, "4000.00000"}}, true}, {{{field::kA, "1.00000000000"}}, true},
      {{{field::pB, "500.00000"}}, true}, {{{field::rC, "50e-8"}}, true},
      {{{field::H, "50e8"}}, true},       {{{field::H, "0.1e8"}}, true},
  };
  for (const auto& [changes, accepted] : cases) {
    SCOPED_TRACE("field " + std::to_string(changes[0].first) + " = " + changes[0].second);
    EXPECT_EQ(CheckDataSet(DataWith(TAK, kValidEntries, changes)).inRange, accepted);
  }
}

}  // namespace
}  // namespace kalidrox
