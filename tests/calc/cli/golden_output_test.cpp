// The outputs of kalidrox-calc are read by scripts: for the cases of
// golden/cases.txt they must stay byte for byte as they were captured, on
// any number of threads.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "calc/program_run.h"
#include "support/worked_example.h"

namespace kalidrox {
namespace {

using support::CalcRun;
using support::RunCalc;

const std::string kGoldenDirectory = KALIDROX_GOLDEN_DIR;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Empty when the texts are equal, else the first line where they differ.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
  if (actual == expected) return {};
  std::istringstream a(actual), e(expected);
  std::string actualLine, expectedLine;
  for (int number = 1;; ++number) {
    const bool moreActual = static_cast<bool>(std::getline(a, actualLine));
    const bool moreExpected = static_cast<bool>(std::getline(e, expectedLine));
    if (!moreActual || !moreExpected || actualLine != expectedLine) {
      return "line " + std::to_string(number) + ": expected \"" +
             (moreExpected ? expectedLine : "(end)") + "\", got \"" +
             (moreActual ? actualLine : "(end)") + "\"";
    }
  }
}

struct GoldenCase {
  std::string name;
  std::string input;  // the file given as standard input, "none" for none
  std::vector<std::string> arguments;
};

std::vector<GoldenCase> ReadCases() {
  std::vector<GoldenCase> cases;
  std::istringstream lines(ReadFile(kGoldenDirectory + "/cases.txt"));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    GoldenCase golden;
    words >> golden.name >> golden.input;
    for (std::string word; words >> word;) golden.arguments.push_back(word);
    cases.push_back(golden);
  }
  return cases;
}

TEST(GoldenOutput, EveryCaseGivesTheCapturedBytesOnAnyNumberOfThreads) {
  const std::vector<GoldenCase> cases = ReadCases();
  ASSERT_FALSE(cases.empty());
  for (const GoldenCase& golden : cases) {
    const std::string expected = kGoldenDirectory + "/expected/" + golden.name;
    const std::string input =
        golden.input == "none" ? std::string() : ReadFile(kGoldenDirectory + "/" + golden.input);
    const std::vector<std::vector<std::string>> jobs = {{}, {"-j", "1"}, {"-j", "2"}};
    for (const std::vector<std::string>& job : jobs) {
      SCOPED_TRACE(golden.name + (job.empty() ? "" : " -j " + job[1]));
      std::vector<std::string> arguments = job;
      arguments.insert(arguments.end(), golden.arguments.begin(), golden.arguments.end());
      const CalcRun run = RunCalc(arguments, input);
      EXPECT_EQ(std::to_string(run.exitStatus) + "\n", ReadFile(expected + ".status"));
      EXPECT_EQ(FirstDifference(run.out, ReadFile(expected + ".out")), "");
      EXPECT_EQ(FirstDifference(run.err, ReadFile(expected + ".err")), "");
    }
  }
}

// The cases read the worked example from its own file: it stays the one
// the other tests make from their table.
TEST(GoldenInput, TheWorkedExampleFileIsTheTestsOne) {
  EXPECT_EQ(ReadFile(kGoldenDirectory + "/worked_example.dat"), support::WorkedExampleFile());
}

}  // namespace
}  // namespace kalidrox
