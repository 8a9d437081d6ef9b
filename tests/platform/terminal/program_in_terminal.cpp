#include "platform/terminal/program_in_terminal.h"

#include <sys/wait.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/screen_text.h"
#include "platform/scripted_host.h"
#include "platform/utf8.h"
#include "platform/terminal/shown_model.h"
#include "shell/start_up.h"
#include "shell/main_cycle.h"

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
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

ModelState RunModel(const support::Strokes& strokes, bool withTable) {
  ScriptedHost host(SystemDate());
  support::TypeInto(host, strokes);
  if (withTable) host.PutFile("KALIDROX.TAB", FileContent(KALIDROX_SAMPLE_TABLE));
  ModelState state;
  try {
    state.exitCode = RunKalidrox(host);
  } catch (const ScriptExhausted&) {
  }
  state.screen = host.LastShown().screen;
  state.cursorColumn = host.LastShown().column;
  state.cursorRow = host.LastShown().row;
  state.shape = host.CurrentCursorShape();
  state.bells = host.Bells().size();
  for (const ScreenBuffer& copy : host.Printed()) state.printed += ScreenText(copy) + '\f';
  return state;
}

void ProgramInTerminal::Start(bool withTable) {
  withTable_ = withTable;
  if (withTable) {
    std::filesystem::copy_file(KALIDROX_SAMPLE_TABLE, directory_.PathOf("KALIDROX.TAB"));
  }
  PtySession::Options options;
  options.arguments = {KALIDROX_PROGRAM};
  options.workingDirectory = directory_.Path();
  session_.emplace(options);
  Type({});
}

void ProgramInTerminal::Type(const support::Strokes& strokes) {
  std::size_t next = 0;
  do {
    if (failed_ || ended_) return;
    std::string bytes;
    if (next < strokes.size()) {
      do {
        bytes += strokes[next].bytes;
        typed_.push_back(strokes[next]);
        ++next;
      } while (next < strokes.size() && strokes[next].typedAhead);
      session_->Send(bytes);
    }
    SCOPED_TRACE("after " + std::to_string(typed_.size()) + " keys");
    const ModelState model = RunModel(typed_, withTable_);
    if (model.exitCode) {
      CheckEnd(*model.exitCode);
      return;
    }
    std::string difference;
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
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == exitCode) << *status;
  EXPECT_FALSE(Shown().AltScreen());
  EXPECT_TRUE(Shown().CursorVisible());
  EXPECT_TRUE(session_->Canonical()) << "the terminal's modes";
}

std::string ProgramInTerminal::Difference(const ModelState& model) const {
  if (std::string picture = PictureDifference(Shown(), model.screen); !picture.empty()) {
    return picture;
  }
  if (std::string cursor =
          CursorDifference(Shown(), model.cursorColumn, model.cursorRow, model.shape);
      !cursor.empty()) {
    return cursor;
  }
  if (static_cast<std::size_t>(Shown().Bells()) != model.bells) {
    return std::to_string(Shown().Bells()) + " bells, wanted " + std::to_string(model.bells);
  }
  if (Printed() != model.printed) return "printed copies differ";
  return "";
}

std::string WithoutDate(std::string text) {
  const std::string stamp = RunDateStamp(SystemDate());
  for (auto at = text.find("│ " + stamp); at != std::string::npos;
       at = text.find("│ " + stamp, at + 1)) {
    text.replace(at + std::string("│ ").size(), stamp.size(), "XXXXXX");
  }
  return text;
}

std::string ProgramInTerminal::Cells(int row, int left, int right) const {
  std::string text;
  for (int column = left; column <= right; ++column) AppendUtf8(text, Shown().At(column, row).glyph);
  return text;
}

std::string ProgramInTerminal::Rectangle(int left, int top, int right, int bottom) const {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    std::string line = Cells(row, left, right);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

std::string ProgramInTerminal::Printed() const { return directory_.Read("KALIDROX.PRN"); }

}  // namespace kalidrox::support
