#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/calendar_date.h"
#include "platform/cursor_shape.h"
#include "platform/screen_buffer.h"
#include "platform/terminal/pty_session.h"
#include "support/keystrokes.h"
#include "support/temporary_directory.h"

namespace kalidrox::support {

// What the headless model shows while it waits for the key after the given
// ones, or how it ended.
struct ModelState {
  ScreenBuffer screen;
  int cursorColumn = 1;
  int cursorRow = 1;
  CursorShape shape = CursorShape::Line;
  std::size_t bells = 0;
  std::string printed;  // the printed copies as the printer file holds them
  std::optional<int> exitCode;
};

// Today, as the real program reads it.
CalendarDate SystemDate();

// The text with the run date written as XXXXXX.
std::string WithoutDate(std::string text);

// What the program is started with besides its keys.
struct ProgramSetting {
  bool withTable = false;  // the sample material table in its directory
  // A data file named on the command line, relative to its directory, and
  // what it holds at the start; nothing for a missing one.
  std::string dataFile;
  std::optional<std::string> dataFileContent;
  // The copies the printer takes before it takes none; none: every one.
  std::optional<std::size_t> printedCopies;
};

// The program run headless on the keys, dated today, with the sample
// material table in its directory or none.
ModelState RunModel(const support::Strokes& strokes, bool withTable);
ModelState RunModel(const support::Strokes& strokes, const ProgramSetting& setting);

// The real kalidrox program in a pseudo-terminal, in a directory of its
// own, driven key by key: after each key the test waits until the terminal
// shows what the headless model shows for the keys so far (glyphs, colours,
// blink, the cursor, the bells and the printed copies). Never a fixed
// sleep: only a lone Esc is followed by a typist's pause, which is what
// tells it from the start of a key's sequence.
class ProgramInTerminal : public testing::Test {
 protected:
  // Starts the program and waits for its title screen, or on a terminal too
  // small for it for the notice: keys sent before it takes the terminal
  // would meet the terminal's line editing. A printer that fails is not
  // read: what it took is the test's to check. The options are for the
  // program's start (a limit on its file sizes, the terminal's size). On
  // 24 rows the model is compared without row 1, or without row 2 while its
  // cursor stands on row 1.
  void Start(bool withTable = false);
  void Start(const ProgramSetting& setting, const PtySession::Options& options = {});
  // The program's end as the model's: its exit code, the terminal given
  // back.
  void CheckEnd(int exitCode);
  // Types the keys, each with the keys typed ahead after it. When the model
  // ends, waits for the program's end and checks its exit code and that
  // the terminal is given back as it was. After the first difference the
  // rest of the journey is not typed.
  void Type(const support::Strokes& strokes);

  // Called whenever the terminal may have changed while Type waits, to see
  // what passes by; nullptr for nothing.
  void Watch(std::function<void()> watcher) { watcher_ = std::move(watcher); }

  PtySession& Session() { return *session_; }
  // The program's working directory.
  const support::TemporaryDirectory& Directory() const { return directory_; }
  const VirtualTerminal& Shown() const { return session_->Shown(); }
  // The shown text with the run date written as XXXXXX.
  std::string ShownWithoutDate() const { return WithoutDate(Shown().Text()); }
  // Columns left to right of one row as shown, blanks kept.
  std::string Cells(int row, int left, int right) const;
  // The rows top to bottom of a rectangle as shown, one line each,
  // trailing blanks left off: to compare with a support::Picture.
  std::string Rectangle(int left, int top, int right, int bottom) const;
  // The copies printed so far, as the printer file holds them.
  std::string Printed() const;
  bool Ended() const { return ended_; }

 private:
  std::string Difference(const ModelState& model) const;

  // Declared first, so that it outlives the program started in it.
  support::TemporaryDirectory directory_;
  ProgramSetting setting_;
  int rows_ = kScreenRows;
  std::optional<PtySession> session_;
  std::function<void()> watcher_;
  support::Strokes typed_;
  bool failed_ = false;
  bool ended_ = false;
};

}  // namespace kalidrox::support
