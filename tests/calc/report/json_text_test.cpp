/*
 * Checks the writing of JSON values as text, in a compact form and an indented one. The expected
 * strings fix the number format, the order of keys and the line breaks, and the last test parses
 * the text again to show that no digit is lost.
 */
#include "calc/report/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kalidrox {
namespace {

using Json = nlohmann::ordered_json;

TEST(JsonText, WritesNumbersInTheirShortestRoundTripForm) {
  // A whole number held as a double is written without a decimal point, negative zero keeps its
  // sign, and infinity and NaN become null, as JSON has no form for them.
  const struct {
    double value;
    std::string text;
  } cases[] = {
      {0.1, "0.1"},
      {1.75e-8, "1.75e-08"},
      {2000, "2000"},
      {151.7063707305186, "151.7063707305186"},  // nlohmann itself adds a digit here
      {692222417365414.0, "692222417365414"},
      {0.018000000000000002, "0.018000000000000002"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::nan(""), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompactJsonText(Json(c.value)), c.text) << c.text;
}

TEST(JsonText, KeepsIntegersBooleansAndOrder) {
  const Json value = {
      {"b", 1}, {"a", true}, {"n", nullptr}, {"s", "αA"}, {"big", 1'000'000'000'000LL}};
  EXPECT_EQ(CompactJsonText(value), R"({"b":1,"a":true,"n":null,"s":"αA","big":1000000000000})");
}

TEST(JsonText, ReplacesBytesThatAreNotUtf8) {
  // The byte \xFF becomes U+FFFD, the bytes EF BF BD, while the NUL is valid UTF-8 and is escaped.
  // Keys are treated like values.
  EXPECT_EQ(CompactJsonText(Json(std::string("a\xFF\0b", 4))), "\"a\xEF\xBF\xBD\\u0000b\"");
  EXPECT_EQ(CompactJsonText(Json{{std::string("k\xFF"), 1}}), "{\"k\xEF\xBF\xBD\":1}");
}

TEST(JsonText, IndentsObjectsAndKeepsListsOfPlainValuesOnOneLine) {
  // Each record holds plain values and so takes one line of the list.
  const Json value = {
      {"list", {1, 2.5, "x"}},
      {"records", {{{"x", 0.0}, {"T", 350.0}}, {{"x", 0.3}, {"T", 351.5}}}},
      {"nested", {{"empty", Json::array()}, {"none", Json::object()}}},
  };
  EXPECT_EQ(JsonText(value),
            "{\n"
            "  \"list\": [1, 2.5, \"x\"],\n"
            "  \"records\": [\n"
            "    {\"x\": 0, \"T\": 350},\n"
            "    {\"x\": 0.3, \"T\": 351.5}\n"
            "  ],\n"
            "  \"nested\": {\n"
            "    \"empty\": [],\n"
            "    \"none\": {}\n"
            "  }\n"
            "}");
}

TEST(JsonText, WritesWhatAJsonReaderReadsBackExactly) {
  // The extremes are the smallest subnormal and the largest finite double.
  const Json value = {{"T", {363.82354578554276, 1e-300, 5e-324, 1.7976931348623157e308}}};
  const Json back = Json::parse(JsonText(value));
  EXPECT_EQ(back, value);
}

}  // namespace
}  // namespace kalidrox
