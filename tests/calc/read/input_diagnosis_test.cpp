/*
 * Checks the messages that explain why a set of input data cannot be calculated. Each test starts
 * from the worked example, changes some entries as options would, and passes the result to
 * FindInputProblems. CheckDataSet is the measure for whether there should be a problem at all, and
 * the full message texts are compared for a few chosen inputs. The entry's origin, its text and
 * the accepted range all appear in a message, so a change to any of them shows here.
 */
#include "calc/read/input_diagnosis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/read/data_file.h"
#include "calc/worked_example_input.h"

namespace kalidrox {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Changes are applied in order, each with its own origin such as "--set dA", which lets a test see
// which entry a message refers to. Problems from ApplyEntry itself are dropped, as the tests using
// this look at the later diagnosis.
CalcInput WorkedExampleWith(const std::vector<std::pair<std::string, std::string>>& changes) {
  CalcInput input = support::WorkedExampleInput();
  ProblemList problems;
  for (const auto& [symbol, text] : changes) {
    ApplyEntry(input, symbol, text, EntryOrigin{{}, 0, "--set " + symbol}, true, problems);
  }
  return input;
}

// The messages stand beside the check, which decides: they must find a
// problem exactly when the check refuses the data.
TEST(InputDiagnosis, FindsProblemsExactlyWhenTheCheckRefuses) {
  // Many cases sit at or just past a bound: dA, accepted from 0.001 to 0.1, is tried at 0.1,
  // 0.1001 and 0.0009. Others pair an empty entry with one out of range, or put h1, h2 and h3
  // level or out of order.
  const std::vector<std::vector<std::pair<std::string, std::string>>> cases = {
      {},
      {{"contact", "NIE"}},
      {{"contact", "NIE"}, {"H", ""}, {"F", "abc"}},
      {{"H", ""}},
      {{"F", "3000.1"}},
      {{"dA", "0.1"}, {"Tc", "273"}, {"Te", "500"}, {"rA", "5e-7"}, {"rB", "1e-8"}},
      {{"dA", "0.1001"}},
      {{"dA", "0.0009"}},
      {{"Tc", "272.9"}},
      {{"I", "0"}},
      {{"I", "-5"}},
      {{"I", "1e-45"}},
      {{"eE", "."}},
      {{"pB", ""}, {"rA", "1"}},
      {{"pB", ""}, {"aC", "1"}},
      {{"h1", "0.3"}, {"h2", "0.3"}, {"h3", "0.3"}},
      {{"h1", "0.2"}, {"h2", "0.1"}, {"h3", "0.3"}},
      {{"h1", "0.2"}, {"h2", "abc"}},
      {{"h3", ""}},
      {{"kA", "1,5"}},
      {{"kA", "1.5 "}},
      {{"kA", std::string("1\0", 2)}},
  };
  for (const auto& changes : cases) {
    const CalcInput input = WorkedExampleWith(changes);
    const DataSetCheck check = CheckDataSet(input.data);
    // Both flags are needed: an incomplete data set is refused even where the entries it has are
    // in range.
    const bool passes = check.complete && check.inRange;
    const InputProblems problems = FindInputProblems(input);
    EXPECT_EQ(problems.empty(), passes) << ::testing::PrintToString(changes);
  }
}

TEST(InputDiagnosis, NamesOriginSymbolTextAndAcceptedRange) {
  const CalcInput input = WorkedExampleWith(
      {{"dA", "0,05"}, {"I", "5000"}, {"kC", ""}, {"h2", "0.01"}, {"F", ""}, {"eE", "x"}});
  EXPECT_THAT(
      support::Messages(FindInputProblems(input)),
      ElementsAre(
          "--set dA: dA = \"0,05\" is not a number (diameter of element A, accepted 0.001 to 0.1 "
          "m); the decimal separator is a point",
          "--set kC: kC is missing (skin-effect coefficient of C, accepted 1 to 2)",
          "--set I: I = \"5000\" is out of range (current of the path, accepted 1 to 4000 A)",
          "--set F: F is missing (pressing force of the contact, accepted 1 to 3000 N); it is "
          "needed with contact = TAK",
          "--set eE: eE = \"x\" is not a number (emissivity of the screen, accepted 0.01 to 0.8)",
          "the dimensions must satisfy h1 <= h2 <= h3, found h1 = \"0.04\" (data.txt:3), h2 "
          "= \"0.01\" (--set h2), h3 = \"0.3\" (data.txt:7)"));
}

TEST(InputDiagnosis, ReportsAnEntryNeverGivenWithoutAnOrigin) {
  CalcInput input = WorkedExampleWith({});
  // Text and origin are both cleared, since the example had set them. The message then starts with
  // the symbol, without a place before it.
  input.data.Field(field::rB).text.clear();
  input.origins[field::rB - 1] = EntryOrigin{};
  EXPECT_THAT(
      support::Messages(FindInputProblems(input)),
      ElementsAre("rB is missing (resistivity of B at 293.15 K, accepted 1e-8 to 5e-7 Ωm)"));
}

TEST(InputDiagnosis, LeavesHardnessAndForceAloneWithoutAContact) {
  // Both entries would be problems with a contact: H = 0 lies below its range and F is empty.
  EXPECT_THAT(FindInputProblems(WorkedExampleWith({{"contact", "NIE"}, {"H", "0"}, {"F", ""}})),
              IsEmpty());
}

TEST(InputDiagnosis, DoesNotCallARefusedEntryMissingAgain) {
  CalcInput input = WorkedExampleWith({{"I", ""}});
  ProblemList problems;
  ApplyEntry(input, "I", "12345678901234567", EntryOrigin{{}, 0, "--set"}, true, problems);
  ASSERT_FALSE(problems.Empty());
  EXPECT_THAT(FindInputProblems(input), IsEmpty());
}

}  // namespace
}  // namespace kalidrox
