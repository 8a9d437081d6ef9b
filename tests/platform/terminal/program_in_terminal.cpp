/*
 * Sends the same keystrokes to the real program in a pseudo-terminal and to a headless run inside
 * the test process, and compares what both show. Start launches the program and fills the session
 * that the other members read, so it has to come first. Type then sends keys batch by batch,
 * reruns the model, and lets the session read output until Difference comes back empty or the time
 * runs out. Once a difference or the program's end has been recorded, further keys are not sent.
 */
#include "platform/terminal/program_in_terminal.h"

#include <sys/wait.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "platform/terminal/shown_model.h"
#include "platform/utf8.h"
#include "shell/data_file.h"
#include "shell/main_cycle.h"
#include "shell/start_up.h"

namespace kalidrox::support {
namespace {

std::string FileContent(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace

CalendarDate SystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0, so a tm_year of 95 and a tm_mon of 0
  // become 1995 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

ModelState RunModel(const support::Strokes& strokes, bool withTable) {
  ProgramSetting setting;
  setting.withTable = withTable;
  return RunModel(strokes, setting);
}

ModelState RunModel(const support::Strokes& strokes, const ProgramSetting& setting) {
  ScriptedHost host(SystemDate());
  support::TypeInto(host, strokes);
  if (setting.withTable) host.PutFile("KALIDROX.TAB", FileContent(KALIDROX_SAMPLE_TABLE));
  if (setting.printedCopies) host.FailPrinting(*setting.printedCopies);
  // The model's data file, in a directory of its own, starts as the
  // program's did.
  const support::TemporaryDirectory modelDirectory;
  std::optional<DataFile> dataFile;
  if (!setting.dataFile.empty()) {
    if (setting.dataFileContent) modelDirectory.Write(setting.dataFile, *setting.dataFileContent);
    dataFile = std::move(DataFile::Open(modelDirectory.PathOf(setting.dataFile)).file);
  }
  ModelState state;
  // Running out of scripted keys throws out of the main cycle. The exit code then stays empty,
  // which Type reads as a program still waiting for a key.
  try {
    state.exitCode = RunKalidrox(host, dataFile ? &*dataFile : nullptr);
  } catch (const ScriptExhausted&) {
  }
  state.screen = host.LastShown().screen;
  state.cursorColumn = host.LastShown().column;
  state.cursorRow = host.LastShown().row;
  state.shape = host.CurrentCursorShape();
  state.bells = host.Bells().size();
  // Each copy ends in a form feed, because Difference compares this string with the printer file
  // as a whole.
  for (const ScreenBuffer& copy : host.Printed()) state.printed += ScreenText(copy) + '\f';
  return state;
}

void ProgramInTerminal::Start(bool withTable) {
  ProgramSetting setting;
  setting.withTable = withTable;
  Start(setting);
}

void ProgramInTerminal::Start(const ProgramSetting& setting, const PtySession::Options& options) {
  setting_ = setting;
  rows_ = options.rows;
  if (setting.withTable) {
    std::filesystem::copy_file(KALIDROX_SAMPLE_TABLE, directory_.PathOf("KALIDROX.TAB"));
  }
  PtySession::Options started = options;
  // The arguments and the working directory given in the options are replaced here; the other
  // options pass through unchanged.
  started.arguments = {KALIDROX_PROGRAM};
  if (!setting.dataFile.empty()) {
    if (setting.dataFileContent) directory_.Write(setting.dataFile, *setting.dataFileContent);
    started.arguments.push_back(setting.dataFile);
  }
  started.workingDirectory = directory_.Path();
  session_.emplace(started);
  if (options.rows >= kScreenRows - 1 && options.columns >= kScreenColumns) {
    // With no keys, Type still makes one pass: it sends nothing and waits for the model's first
    // screen.
    Type({});
  } else {
    EXPECT_TRUE(session_->WaitUntil([&] {
      return Shown().RowText(1) == "Za małe okno terminala.";
    })) << Shown().Text();
  }
}

void ProgramInTerminal::Type(const support::Strokes& strokes) {
  std::size_t next = 0;
  do {
    if (failed_ || ended_) return;
    std::string bytes;
    if (next < strokes.size()) {
      // Keys marked as typed ahead travel in the same write as the key before them. For A, B typed
      // ahead, C, the first pass sends AB and compares, the second sends C.
      do {
        bytes += strokes[next].bytes;
        typed_.push_back(strokes[next]);
        ++next;
      } while (next < strokes.size() && strokes[next].typedAhead);
      session_->Send(bytes);
    }
    SCOPED_TRACE("after " + std::to_string(typed_.size()) + " keys");
    // The model starts afresh on each pass, so it needs all keys so far, not just this batch.
    const ModelState model = RunModel(typed_, setting_);
    if (model.exitCode) {
      CheckEnd(*model.exitCode);
      return;
    }
    std::string difference;
    // The watcher runs before each comparison, so it also sees the state that matches. The last
    // difference is kept outside the lambda for the failure message.
    if (!session_->WaitUntil([&] {
          if (watcher_) watcher_();
          return (difference = Difference(model)).empty();
        })) {
      ADD_FAILURE() << difference << "\n" << Shown().Text();
      failed_ = true;
      return;
    }
    if (bytes.ends_with('\x1b')) {
      // A lone Esc is told from the start of a sequence by the silence
      // after it, as a typist's pause gives it: the next key must not
      // follow too soon.
      session_->Pause(std::chrono::milliseconds(100));
    }
  } while (next < strokes.size());
}

void ProgramInTerminal::CheckEnd(int exitCode) {
  ended_ = true;
  // Waiting comes before the screen checks because it also reads the output the program writes
  // while leaving.
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == exitCode) << *status;
  EXPECT_FALSE(Shown().AltScreen());
  EXPECT_TRUE(Shown().CursorVisible());
  EXPECT_TRUE(session_->Canonical()) << "the terminal's modes";
}

std::string ProgramInTerminal::Difference(const ModelState& model) const {
  // Zero means that no row is left out. On 24 rows, a model cursor on row 1 leaves out row 2, and
  // any other position leaves out row 1.
  const int leftOutRow = rows_ == kScreenRows ? 0 : model.cursorRow == 1 ? 2 : 1;
  if (std::string picture = PictureDifference(Shown(), model.screen, leftOutRow);
      !picture.empty()) {
    return picture;
  }
  // Rows below the one left out move up by one: with row 1 gone, a model cursor on row 5 is
  // expected on row 4, while one on row 1 stays there.
  const int cursorRow =
      leftOutRow != 0 && model.cursorRow > leftOutRow ? model.cursorRow - 1 : model.cursorRow;
  if (std::string cursor = CursorDifference(Shown(), model.cursorColumn, cursorRow, model.shape);
      !cursor.empty()) {
    return cursor;
  }
  if (static_cast<std::size_t>(Shown().Bells()) != model.bells) {
    return std::to_string(Shown().Bells()) + " bells, wanted " + std::to_string(model.bells);
  }
  if (!setting_.printedCopies && Printed() != model.printed) return "printed copies differ";
  return "";
}

std::string WithoutDate(std::string text) {
  const std::string stamp = RunDateStamp(SystemDate());
  for (auto at = text.find("│ " + stamp); at != std::string::npos;
       at = text.find("│ " + stamp, at + 1)) {
    // Offsets are in bytes and the bar takes three in UTF-8, so its size is measured rather than
    // counted as two characters.
    text.replace(at + std::string("│ ").size(), stamp.size(), "XXXXXX");
  }
  return text;
}

std::string ProgramInTerminal::Cells(int row, int left, int right) const {
  std::string text;
  for (int column = left; column <= right; ++column)
    AppendUtf8(text, Shown().At(column, row).glyph);
  return text;
}

std::string ProgramInTerminal::Rectangle(int left, int top, int right, int bottom) const {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    std::string line = Cells(row, left, right);
    // On a blank row the search returns npos, and adding 1 wraps it to 0, so the whole row is
    // erased and only its newline remains.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

std::string ProgramInTerminal::Printed() const { return directory_.Read("KALIDROX.PRN"); }

}  // namespace kalidrox::support
