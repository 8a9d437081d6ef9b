#include "calc/chart/chart_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kalidrox {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ChartFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kalidrox-chart-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }

  std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }

  std::string Content(const std::string& name) const {
    std::ifstream in(directory_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The names in the directory, sorted; a leftover temporary file shows.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path directory_;
};

TEST_F(ChartFileTest, WritesTheFileWholeAndReplacesAnOldOne) {
  EXPECT_EQ(WriteFileWhole(PathOf("chart.svg"), "first"), std::nullopt);
  EXPECT_EQ(Content("chart.svg"), "first");
  chmod(PathOf("chart.svg").c_str(), 0640);
  EXPECT_EQ(WriteFileWhole(PathOf("chart.svg"), std::string(100000, 'x')), std::nullopt);
  EXPECT_EQ(Content("chart.svg"), std::string(100000, 'x'));
  EXPECT_THAT(Names(), ElementsAre("chart.svg"));
  // The replaced file's mode is kept.
  EXPECT_EQ(fs::status(PathOf("chart.svg")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ChartFileTest, RefusesTargetsThatCannotBeWrittenAndSaysWhy) {
  fs::create_directory(directory_ / "sub.svg");
  fs::create_directory(directory_ / "report.pdf");
  ASSERT_EQ(mkfifo(PathOf("pipe.png").c_str(), 0600), 0);
  std::ofstream(directory_ / "plain.txt") << "text";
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
  EXPECT_EQ(ChartTargetProblem(PathOf("chart.pdf")), std::nullopt);
  // The trial leaves nothing behind.
  EXPECT_THAT(Names(), ElementsAre("pipe.png", "plain.txt", "report.pdf", "sub.svg"));
}

TEST_F(ChartFileTest, LeavesNothingBehindWhenTheWriteFails) {
  fs::create_directory(directory_ / "sub.svg");
  std::ofstream(directory_ / "sub.svg" / "inside") << "kept";
  EXPECT_EQ(WriteFileWhole(PathOf("sub.svg"), "chart"), "not written: Is a directory");
  EXPECT_EQ(WriteFileWhole(PathOf("missing/chart.svg"), "chart"),
            "no file can be written in " + PathOf("missing") + ": No such file or directory");
  EXPECT_THAT(Names(), ElementsAre("sub.svg"));
  EXPECT_EQ(Content("sub.svg/inside"), "kept");
}

// Until it is published the file has no name in the directory, so that
// nothing is left there whatever ends the program; one that is not
// published leaves nothing.
TEST_F(ChartFileTest, APendingFileHasNoNameUntilPublished) {
  std::ofstream(directory_ / "chart.png") << "old";
  {
    PendingFile file(PathOf("chart.png"));
    ASSERT_EQ(file.Problem(), std::nullopt);
    ASSERT_EQ(write(file.Descriptor(), "new chart", 9), 9);
    EXPECT_EQ(file.Size(), 9);
    EXPECT_THAT(Names(), ElementsAre("chart.png"));
    EXPECT_EQ(Content("chart.png"), "old");
  }
  EXPECT_THAT(Names(), ElementsAre("chart.png"));
  EXPECT_EQ(Content("chart.png"), "old");

  for (const char* name : {"chart.png", "new.svg"}) {
    PendingFile file(PathOf(name));
    ASSERT_EQ(write(file.Descriptor(), "new chart", 9), 9);
    EXPECT_EQ(file.Publish(), std::nullopt) << name;
    EXPECT_EQ(Content(name), "new chart") << name;
  }
  EXPECT_THAT(Names(), ElementsAre("chart.png", "new.svg"));
}

}  // namespace
}  // namespace kalidrox
