/*
 * Checks the two moments at which a chart file can fail: the trial of its name beforehand and the
 * writing itself. The tests use real directories and a FIFO, because the expected messages carry
 * the system's own error texts.
 */
#include "calc/chart/chart_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace kalidrox {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Gives each test a fresh directory and removes it with everything in it afterwards, so the
// listing in Names shows only what that test made.
class ChartFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kalidrox-chart-file-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable string, which afterwards holds
    // the real path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }

  std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }

  // The names in the directory, sorted; a leftover temporary file shows.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, and the test compares the names in sequence.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path directory_;
};

TEST_F(ChartFileTest, RefusesTargetsThatCannotBeWrittenAndSaysWhy) {
  fs::create_directory(directory_ / "sub.svg");
  // A .tex chart comes with a .pdf picture of the same name, so this directory blocks report.tex
  // although nothing called report.tex exists.
  fs::create_directory(directory_ / "report.pdf");
  ASSERT_EQ(mkfifo(PathOf("pipe.png").c_str(), 0600), 0);
  std::ofstream(directory_ / "plain.txt") << "text";
  // Names with a slash fail on their parent: "missing" does not exist, and "plain.txt" is a file
  // used as a directory.
  const std::pair<std::string, std::string> cases[] = {
      {"chart.gif", "the file name must end in .svg, .pdf, .png, .tex or .gp"},
      {"chart", "the file name must end in .svg, .pdf, .png, .tex or .gp"},
      {"report.tex", "its picture " + PathOf("report.pdf") + " is a directory"},
      {"sub.svg", "is a directory"},
      {"pipe.png", "is not a regular file"},
      {"missing/chart.svg",
       "no file can be written in " + PathOf("missing") + ": No such file or directory"},
      {"plain.txt/chart.svg",
       "no file can be written in " + PathOf("plain.txt") + ": Not a directory"},
  };
  for (const auto& [name, problem] : cases) {
    EXPECT_EQ(ChartTargetProblem(PathOf(name)), problem) << name;
  }
  // A good name gives no problem, and chart.pdf must not exist afterwards either.
  EXPECT_EQ(ChartTargetProblem(PathOf("chart.pdf")), std::nullopt);
  // The trial leaves nothing behind.
  EXPECT_THAT(Names(), ElementsAre("pipe.png", "plain.txt", "report.pdf", "sub.svg"));
}

// A file that was not written is told by the step that failed.
TEST_F(ChartFileTest, TellsAFileThatWasNotWritten) {
  fs::create_directory(directory_ / "sub.svg");
  EXPECT_EQ(FileWriteProblem(WriteWholeFile(PathOf("sub.svg"), "chart"), PathOf("sub.svg")),
            "not written: Is a directory");
  EXPECT_EQ(FileWriteProblem(WriteWholeFile(PathOf("missing/chart.svg"), "chart"),
                             PathOf("missing/chart.svg")),
            "no file can be written in " + PathOf("missing") + ": No such file or directory");
  // No failed step means the file was written, so there is nothing to tell.
  EXPECT_EQ(FileWriteProblem(std::nullopt, PathOf("chart.svg")), std::nullopt);
}

}  // namespace
}  // namespace kalidrox
