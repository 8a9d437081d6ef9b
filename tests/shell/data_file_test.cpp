// KALIDROX with a data file, headless: each data set starts from the file,
// each one that passes the check is kept in it, whole or not at all.

#include "shell/data_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <sstream>

#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "shell/main_cycle.h"
#include "support/child_process.h"
#include "support/data_file_golden.h"
#include "support/keystrokes.h"
#include "support/screen_picture.h"
#include "support/screen_rows.h"
#include "support/temporary_directory.h"

namespace kalidrox {
namespace {

using support::DataFileGolden;
using support::Entry;
using support::Join;
using support::Strokes;
using support::Typed;
using support::UpToTheCurrent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// The program on the keys with the data file; the host as it was left
// when the keys ran out.
struct KeyedRun {
  explicit KeyedRun(const Strokes& strokes, DataFile* file) {
    support::TypeInto(host, strokes);
    try {
      RunKalidrox(host, file);
    } catch (const ScriptExhausted&) {
    }
  }
  std::string Row(int row) const { return support::CellText(host.LastShown().screen, 1, 80, row); }
  // The bottom line as each delay of 1500 ms began.
  std::vector<std::string> LongMessages() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < host.Delays().size(); ++i) {
      if (host.Delays()[i] == 1500) {
        lines.push_back(support::CellText(host.SeenAtDelays()[i].screen, 2, 27, 25));
      }
    }
    return lines;
  }

  ScriptedHost host;
};

class DataFileTest : public testing::Test {
 protected:
  DataFile Open(const std::string& name) {
    DataFile::Opening opening = DataFile::Open(directory_.PathOf(name));
    EXPECT_TRUE(opening.problems.empty()) << opening.problems.front().message;
    return std::move(*opening.file);
  }

  support::TemporaryDirectory directory_;
};

// The file's entries stand on the form as typed ones do, cell for cell and
// in the same colours.
TEST_F(DataFileTest, TheFormShowsTheFileAsIfTypedIn) {
  directory_.Write("chamber.dat", DataFileGolden("chamber.dat"));
  DataFile file = Open("chamber.dat");
  const KeyedRun fromFile({Typed('P')}, &file);
  const KeyedRun typed(Join({{Typed('P')}, support::WorkedExample()}), nullptr);
  EXPECT_EQ(support::TextPicture(fromFile.host.LastShown().screen),
            support::TextPicture(typed.host.LastShown().screen));
  EXPECT_TRUE(fromFile.host.LastShown().screen == typed.host.LastShown().screen) << "attributes";
  EXPECT_EQ(fromFile.Row(25), support::kFormStatusBar);
}

// The check passed, the file is written with only the changed entry
// changed and the missing contact switch added; L then shows what
// kalidrox-calc computes from the file.
TEST_F(DataFileTest, APassedCheckKeepsTheDataSetAndKalidroxCalcAgrees) {
  directory_.Write("chamber.dat", DataFileGolden("chamber.dat"));
  DataFile file = Open("chamber.dat");
  const KeyedRun run(
      Join({{Typed('P')}, UpToTheCurrent(), Entry("2500"), {Typed('K'), Typed('L')}}), &file);
  EXPECT_EQ(directory_.Read("chamber.dat"), DataFileGolden("chamber_kept.dat"));
  EXPECT_EQ(run.Row(1), support::kResultsTop);
  EXPECT_EQ(run.host.Bells().size(), 3u) << "the end of the computation only";

  support::ChildOptions options;
  options.arguments = {KALIDROX_CALC_PROGRAM, directory_.PathOf("chamber.dat")};
  const support::ChildRun calc = support::RunChild(options);
  ASSERT_EQ(calc.exitCode, 0) << calc.err;
  const std::string results = ScreenText(run.host.LastShown().screen);
  std::istringstream lines(calc.out);
  int tableRows = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("│  0.")) {
      ++tableRows;
      EXPECT_THAT(results, HasSubstr(line));
    }
  }
  EXPECT_EQ(tableRows, 10);
  EXPECT_THAT(calc.out, HasSubstr("Contact temperature:   372.11 [K]"));
  EXPECT_THAT(results, HasSubstr(" 372.11 [K]"));
  EXPECT_THAT(calc.out, HasSubstr("Contact resistance:      0.003155 [mΩ]"));
  EXPECT_THAT(results, HasSubstr("   0.003155 [mΩ]"));
}

TEST_F(DataFileTest, AMissingFileIsAnEmptyFormMadeAtTheFirstPassedCheck) {
  DataFile file = Open("new.dat");
  const KeyedRun empty({Typed('P')}, &file);
  EXPECT_EQ(empty.Row(2),
            support::CellText(KeyedRun({Typed('P')}, nullptr).host.LastShown().screen, 1, 80, 2));
  EXPECT_EQ(directory_.Read("new.dat"), "") << "nothing written before the check";
  const KeyedRun typed(Join({{Typed('P')}, support::WorkedExample(), {Typed('K')}}), &file);
  EXPECT_EQ(typed.Row(25), support::kFormMenu);
  EXPECT_EQ(directory_.Read("new.dat"),
            "dA = 0.05\nh1 = 0.04\nrA = 1.75e-8\npA = 390\nH = 1e9\neA = 0.1\naA = 0.0039\n"
            "kA = 1.1\ndB = 0.03\nh2 = 0.15\nrB = 1.75e-8\npB = 390\neB = 0.1\naB = 0.0039\n"
            "kB = 1.05\ndC = 0.04\nrC = 1.75e-8\npC = 390\neC = 0.1\naC = 0.0039\nkC = 1.0\n"
            "Tc = 350\nTe = 320\nI = 2000\nh3 = 0.3\nF = 2000\neE = 0.1\ncontact = TAK\n");
}

// A file that cannot take the data set: the message with the bell for
// 1500 ms, the file as it was, and the program goes on to the work menu
// with the data set on the form.
TEST_F(DataFileTest, AFailedWriteIsSaidAndLeavesTheFileAsItWas) {
  const Strokes keys = Join({{Typed('P')}, UpToTheCurrent(), Entry("2500"), {Typed('K')}});
  {
    SCOPED_TRACE("a directory that is not there");
    DataFile file = Open("gone/chamber.dat");
    const KeyedRun run(Join({{Typed('P')}, support::WorkedExample(), {Typed('K')}}), &file);
    EXPECT_THAT(run.LongMessages(), ElementsAre(" Błąd zapisu pliku danych "));
    EXPECT_EQ(run.Row(25), support::kFormMenu);
    EXPECT_THAT(run.Row(19), HasSubstr("dC=0.04"));
  }
  {
    SCOPED_TRACE("over the file-size limit");
    directory_.Write("chamber.dat", DataFileGolden("chamber.dat"));
    DataFile file = Open("chamber.dat");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const rlimit limit = {100, saved.rlim_max};
    const auto savedAction = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const KeyedRun run(keys, &file);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedAction);
    EXPECT_THAT(run.LongMessages(), ElementsAre(" Błąd zapisu pliku danych "));
    EXPECT_EQ(run.Row(25), support::kFormMenu);
    EXPECT_THAT(run.Row(19), HasSubstr("I =2500"));
    EXPECT_EQ(directory_.Read("chamber.dat"), DataFileGolden("chamber.dat"));
    EXPECT_EQ(directory_.Contents().size(), 1u) << "no temporary file left";
  }
}

// An entry out of range stands on the form as typed; the check refuses it
// and nothing is written.
TEST_F(DataFileTest, AnEntryOutOfRangeIsKeptForTheCheckToRefuse) {
  std::string data = DataFileGolden("chamber.dat");
  data.replace(data.find("I  = 2000"), 9, "I  = 99999");
  directory_.Write("chamber.dat", data);
  DataFile file = Open("chamber.dat");
  const KeyedRun shown({Typed('P')}, &file);
  EXPECT_THAT(shown.Row(19), HasSubstr("I =99999 "));
  const KeyedRun checked({Typed('P'), Typed('K')}, &file);
  ASSERT_FALSE(checked.host.SeenAtDelays().empty());
  EXPECT_EQ(support::CellText(checked.host.SeenAtDelays()[0].screen, 2, 23, 25),
            " Dane poza zakresem ! ");
  EXPECT_EQ(directory_.Read("chamber.dat"), data);
}

// T at " Powrót na start ?" and P: the data set starts again from what
// the file holds then, which may have changed since the start.
TEST_F(DataFileTest, EachNewDataSetStartsFromWhatTheFileHoldsThen) {
  directory_.Write("chamber.dat", DataFileGolden("chamber.dat"));
  DataFile file = Open("chamber.dat");
  const Strokes again = {Typed('K'), Typed('T'), Typed('P')};
  {
    const KeyedRun run(Join({{Typed('P')}, UpToTheCurrent(), Entry("2500"), {Typed('K')}, again}),
                       &file);
    EXPECT_THAT(run.Row(19), HasSubstr("I =2500"));
    EXPECT_EQ(run.Row(25), support::kFormStatusBar);
  }
  directory_.Write("chamber.dat", "I = 1500\ncontact = NIE\n");
  {
    const KeyedRun run({Typed('P')}, &file);
    EXPECT_THAT(run.Row(19), HasSubstr("I =1500 "));
    EXPECT_THAT(run.Row(2), HasSubstr("dA=                "));
    EXPECT_THAT(run.Row(24), HasSubstr("[NIE]"));
  }
  // Refused now (the form cannot hold it): what it held when last read.
  directory_.Write("chamber.dat", "I = 1,5\n");
  EXPECT_THAT(KeyedRun({Typed('P')}, &file).Row(19), HasSubstr("I =1500 "));
}

// Refused before anything is shown: the messages say why.
TEST(DataFileOpen, RefusesWhatTheFormCannotHoldOrIsNoRegularFile) {
  support::TemporaryDirectory directory;
  directory.Write("bad.dat", "dA = 0.05\nTx = 350\n");
  directory.MakeDirectory("sets");
  DataFile::Opening bad = DataFile::Open(directory.PathOf("bad.dat"));
  EXPECT_FALSE(bad.file);
  EXPECT_THAT(bad.problems, SizeIs(1));
  DataFile::Opening folder = DataFile::Open(directory.PathOf("sets"));
  EXPECT_FALSE(folder.file);
  ASSERT_THAT(folder.problems, SizeIs(1));
  EXPECT_THAT(folder.problems[0].message, HasSubstr("is not a regular file"));
}

}  // namespace
}  // namespace kalidrox
