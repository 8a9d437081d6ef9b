#pragma once

#include <termios.h>

#include <cstdint>
#include <memory>

#include "platform/host.h"
#include "platform/terminal/notice_keys.h"
#include "platform/terminal/terminal_input.h"

struct screen;

namespace kalidrox {

class ScreenRenderer;

// The real terminal: the program's standard input and output, its modes
// and terminfo entry through ncursesw. Keys are read as raw bytes and
// decoded into PC keys; the model is drawn cell for cell by our own
// writer, only what changed; SIGTERM, SIGHUP, a lost
// terminal and crashes give the terminal back as it was, also while a
// file is being read.
class TerminalHost final : public Host {
 public:
  // Takes over the terminal. Without one (standard input or output not a
  // terminal, or an unknown terminal type) it says so on standard error and
  // ends the program with exit code 1.
  TerminalHost();
  // Gives the terminal back.
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  void Show(const ScreenBuffer& screen, int cursorColumn, int cursorRow) override;
  void SetCursorShape(CursorShape shape) override;
  Key WaitKey() override;
  bool KeyWaiting() override;
  void Bell() override;
  void Delay(int milliseconds) override;
  CalendarDate Today() override;
  bool Print(const ScreenBuffer& screen) override;
  std::unique_ptr<ReadableFile> OpenForReading(std::string_view name) override;

 private:
  class AttendedFile;

  void Draw();
  void DrawIfStale();
  void AttendToSignals();
  // Between two reads of a file: end signals and a lost terminal act at
  // once, as they do while the program waits for a key.
  void AttendWhileReading();
  void Suspend();
  void Resize();
  // Resizes when the terminal's size is not the one last taken: the
  // signal that says so may not have come yet.
  void ResizeIfChanged();
  // Whether a key can be taken now.
  bool KeyToTake();
  // The notice's own keys: its question, or the end.
  void TakeNoticeKeys();
  [[noreturn]] void EndBySignal(int signalNumber);
  void GiveBack();

  screen* terminal_ = nullptr;
  std::unique_ptr<ScreenRenderer> renderer_;
  std::unique_ptr<TerminalInput> input_;
  termios shellModes_{};
  int standardError_ = -1;  // the real one, while ours goes nowhere
  bool up_ = false;

  ScreenBuffer model_;
  int cursorColumn_ = 1;
  int cursorRow_ = 1;
  CursorShape shape_ = CursorShape::Line;
  bool stale_ = true;
  bool fits_ = true;  // the terminal has room for the picture, or all of it but one row
  int rows_ = 0;      // the size last taken
  int columns_ = 0;
  NoticeKeys noticeKeys_;
  std::int64_t lastDrawMs_ = 0;
  std::int64_t lastInputCheckMs_ = 0;
};

}  // namespace kalidrox
