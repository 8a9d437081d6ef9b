// The real program with the files it reads and writes: its data file, a
// printer file that takes nothing, and the material table where it is
// installed. Every key is compared with the headless model.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/terminal/program_in_terminal.h"
#include "platform/terminal/shown_model.h"
#include "platform/utf8.h"
#include "support/child_process.h"
#include "support/data_file_golden.h"
#include "support/keystrokes.h"
#include "support/screen_rows.h"

namespace kalidrox::support {
namespace {

using support::DataFileGolden;
using support::Entry;
using support::Join;
using support::Strokes;
using support::Typed;
using support::UpToTheCurrent;
using support::WorkedExample;
using ::testing::HasSubstr;

Strokes ToTheResults() { return Join({{Typed('P')}, WorkedExample(), {Typed('K'), Typed('L')}}); }

using FilesJourney = ProgramInTerminal;

// The worked example's file on the form, the current changed, kept in the
// file with its comments, computed as kalidrox-calc computes the file;
// the next data set starts from the file again.
TEST_F(FilesJourney, TheDataFileFillsTheFormAndKeepsWhatPassedTheCheck) {
  ProgramSetting setting;
  setting.dataFile = "chamber.dat";
  setting.dataFileContent = DataFileGolden("chamber.dat");
  Start(setting);
  Type({Typed('P')});
  const ModelState typed = RunModel(Join({{Typed('P')}, WorkedExample()}), false);
  EXPECT_EQ(PictureDifference(Shown(), typed.screen), "") << "the form as if typed";
  Type(Join({UpToTheCurrent(), Entry("2500"), {Typed('K')}}));
  EXPECT_EQ(Shown().RowText(25), support::kFormMenu);
  EXPECT_EQ(Directory().Read("chamber.dat"), DataFileGolden("chamber_kept.dat"));

  Type({Typed('L')});
  support::ChildOptions calc;
  calc.arguments = {KALIDROX_CALC_PROGRAM, Directory().PathOf("chamber.dat")};
  const support::ChildRun computed = support::RunChild(calc);
  EXPECT_THAT(computed.out, HasSubstr("Contact temperature:   372.11 [K]"));
  EXPECT_EQ(Cells(20, 60, 70), " 372.11 [K]");
  EXPECT_THAT(computed.out, HasSubstr("│  0.27  │ 353.483 │"));
  EXPECT_EQ(Cells(17, 60, 79), "│  0.27  │ 353.483 │");

  Type({Typed('K'), Typed('T'), Typed('P')});
  EXPECT_THAT(Shown().RowText(19), HasSubstr("I =2500 "));
}

TEST_F(FilesJourney, AMissingDataFileIsMadeAtTheFirstPassedCheck) {
  ProgramSetting setting;
  setting.dataFile = "new.dat";
  Start(setting);
  Type({Typed('P')});
  EXPECT_FALSE(std::filesystem::exists(Directory().PathOf("new.dat")));
  Type(Join({WorkedExample(), {Typed('K')}}));
  EXPECT_THAT(Directory().Read("new.dat"), HasSubstr("\nI = 2000\nh3 = 0.3\n"));
}

// A data file in a directory that is not there: said, and the program goes
// on with the data set.
TEST_F(FilesJourney, ADataFileThatCannotBeWrittenIsSaid) {
  ProgramSetting setting;
  setting.dataFile = "gone/new.dat";
  Start(setting);
  bool sawMessage = false;
  Watch([&] { sawMessage |= Cells(25, 2, 27) == " Błąd zapisu pliku danych "; });
  Type(Join({{Typed('P')}, WorkedExample(), {Typed('K')}}));
  EXPECT_TRUE(sawMessage);
  EXPECT_EQ(Shown().RowText(25), support::kFormMenu);
}

struct PrinterCase {
  const char* name;
  void (*prepare)(const support::TemporaryDirectory&);
};

void PrintTo(const PrinterCase& printer, std::ostream* out) { *out << printer.name; }

class PrinterTakesNothing : public ProgramInTerminal,
                            public testing::WithParamInterface<PrinterCase> {};

// P under the results: the message with its bell, the menu again; a
// SIGPIPE (a printer pipe whose reader left) does not end the program.
TEST_P(PrinterTakesNothing, APrintIsSaidToHaveFailedAndTheProgramGoesOn) {
  GetParam().prepare(Directory());
  ProgramSetting setting;
  setting.printedCopies = 0;
  Start(setting);
  Type(ToTheResults());
  bool sawMessage = false;
  Watch([&] { sawMessage |= Cells(25, 2, 27) == " Błąd zapisu KALIDROX.PRN "; });
  Type({Typed('P')});
  EXPECT_TRUE(sawMessage);
  EXPECT_EQ(Shown().RowText(25), support::kResultsMenu);
  Session().Signal(SIGPIPE);
  Type({Typed('D')});
  EXPECT_EQ(Shown().RowText(1), support::kFormTop);
}

INSTANTIATE_TEST_SUITE_P(
    Printer, PrinterTakesNothing,
    testing::Values(PrinterCase{"Directory",
                                [](const support::TemporaryDirectory& d) {
                                  d.MakeDirectory("KALIDROX.PRN");
                                }},
                    PrinterCase{"FullDevice",
                                [](const support::TemporaryDirectory& d) {
                                  ASSERT_EQ(symlink("/dev/full", d.PathOf("KALIDROX.PRN").c_str()),
                                            0);
                                }},
                    // Its reader has left: a pipe nobody reads.
                    PrinterCase{"FifoWithoutReader",
                                [](const support::TemporaryDirectory& d) {
                                  const std::string path = d.PathOf("KALIDROX.PRN");
                                  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                                  close(open(path.c_str(), O_RDONLY | O_NONBLOCK));
                                }}),
    [](const testing::TestParamInfo<PrinterCase>& info) { return std::string(info.param.name); });

// `prlimit --fsize`: the first copy fits, the second does not; the program
// lives on.
TEST_F(FilesJourney, AFileSizeLimitIsAFailedPrint) {
  const std::size_t copy = RunModel(Join({ToTheResults(), {Typed('P')}}), false).printed.size();
  ProgramSetting setting;
  setting.printedCopies = 1;
  PtySession::Options options;
  options.fileSizeLimit = static_cast<long long>(copy + copy / 2);
  Start(setting, options);
  Type(Join({ToTheResults(), {Typed('P')}}));
  EXPECT_EQ(Printed().size(), copy);
  bool sawMessage = false;
  Watch([&] { sawMessage |= Cells(25, 2, 27) == " Błąd zapisu KALIDROX.PRN "; });
  Type({Typed('P')});
  EXPECT_TRUE(sawMessage);
  Type({Typed('K'), Typed('T')});
  EXPECT_EQ(Shown().RowText(1), support::kTitleTop);
}

// A table of one material, named after where it lies.
std::string TableAt(const std::string& where) {
  std::string table;
  for (int heading = 1; heading <= 5; ++heading) table += "heading\n";
  std::string line = "| " + where;
  line.resize(80, ' ');
  return table + line + "\n";
}

struct TableCase {
  const char* name;
  bool inWorkingDirectory;
  bool inDataHome;
  bool installed;
  const char* shown;  // the table's line, or the message when there is none
};

void PrintTo(const TableCase& table, std::ostream* out) { *out << table.name; }

class MaterialTableSearch : public testing::TestWithParam<TableCase> {};

// The program as installed (a staged tree: bin/kalidrox, share/kalidrox),
// started elsewhere with a data file that lacks rA: K offers the table.
TEST_P(MaterialTableSearch, TheCurrentDirectoryThenTheDataHomeThenTheInstalledCopy) {
  const TableCase& table = GetParam();
  support::TemporaryDirectory stage;
  stage.MakeDirectory("bin");
  const std::string program = stage.PathOf("bin/kalidrox");
  std::filesystem::copy_file(KALIDROX_PROGRAM, program);
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  std::string data = DataFileGolden("chamber.dat");
  data.replace(data.find("rA = 1.75e-8"), 12, "rA =");
  stage.Write("work/data.dat", data);
  stage.MakeDirectory("home");
  if (table.inWorkingDirectory) stage.Write("work/KALIDROX.TAB", TableAt("working directory"));
  if (table.inDataHome)
    stage.Write("home/.local/share/kalidrox/KALIDROX.TAB", TableAt("data home"));
  if (table.installed) stage.Write("share/kalidrox/KALIDROX.TAB", TableAt("installed"));

  PtySession::Options options;
  options.arguments = {program, "data.dat"};
  options.workingDirectory = stage.PathOf("work");
  options.environment = {"HOME=" + stage.PathOf("home")};
  options.unsetNames = {"XDG_DATA_HOME"};
  PtySession session(options);
  const auto shows = [&](int row, int left, const std::string& text) {
    return session.WaitUntil([&] {
      std::string cells;
      for (int column = left; column < left + static_cast<int>(text.size()) && column <= 80;
           ++column) {
        AppendUtf8(cells, session.Shown().At(column, row).glyph);
      }
      return cells.starts_with(text);
    });
  };
  ASSERT_TRUE(shows(22, 13, "Cd.- klawisz: ")) << session.Shown().Text();
  session.Send("P");
  ASSERT_TRUE(shows(13, 23, "1.75e-8")) << "rB: " << session.Shown().Text();
  session.Send("K");
  ASSERT_TRUE(shows(25, 2, " Tablica danych ?")) << session.Shown().Text();
  session.Send("T");
  const std::string shown = table.shown;
  EXPECT_TRUE(shown.starts_with("|") ? shows(6, 1, shown) : shows(25, 2, shown))
      << session.Shown().Text();
}

INSTANTIATE_TEST_SUITE_P(
    Places, MaterialTableSearch,
    testing::Values(TableCase{"AllThree", true, true, true, "| working directory"},
                    TableCase{"DataHomeAndInstalled", false, true, true, "| data home"},
                    TableCase{"InstalledOnly", false, false, true, "| installed"},
                    TableCase{"None", false, false, false, " Brak pliku KALIDROX.TAB "}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalidrox::support
