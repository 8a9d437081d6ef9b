#include "platform/terminal/terminal_host.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <string>

#include "platform/shared_file.h"
#include "platform/terminal/screen_copy_file.h"
#include "platform/terminal/screen_renderer.h"
#include "platform/terminal/terminal_kind.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminfo_text.h"

namespace kalidrox {
namespace {

// Pictures asked for only by polls for a key, during a long computation,
// go out at most this often.
constexpr int kPollDrawIntervalMs = 20;

// While a file is read, the terminal is asked this often whether it is
// still there.
constexpr int kReadingInputCheckMs = 100;

[[noreturn]] void Refuse(const char* reason) {
  std::fprintf(stderr, "KALIDROX: %s\n", reason);
  std::exit(1);
}

bool LocaleIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

InputCharset CharsetOfLocale() {
  InputCharset charset;
  charset.utf8 = LocaleIsUtf8();
  if (!charset.utf8 && MB_CUR_MAX == 1) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      const wint_t wide = btowc(byte);
      if (wide != WEOF) charset.highBytes[byte - 0x80] = static_cast<char32_t>(wide);
    }
  }
  return charset;
}

// What a crash writes to get the terminal back: leave the alternate
// screen, plain attributes and characters, the usual cursor in its own
// shape.
std::string CrashRestoreBytes() {
  std::string bytes =
      TerminfoText("rmacs") + TerminfoText("sgr0") + TerminfoText("Se") + TerminfoText("cnorm");
  const std::string leave = TerminfoText("rmcup");
  bytes += leave.empty() ? TerminfoText("clear") : leave;
  return bytes;
}

}  // namespace

TerminalHost::TerminalHost() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Refuse("standardowe wejście i wyjście muszą być terminalem.");
  }
  // Only the character type: numbers keep the C locale's point.
  std::setlocale(LC_CTYPE, "");
  tcgetattr(STDIN_FILENO, &shellModes_);
  InstallTerminalSignals();
  use_tioctl(TRUE);
  terminal_ = newterm(nullptr, stdout, stdin);
  if (terminal_ == nullptr) Refuse("nieznany typ terminala (TERM).");
  set_term(terminal_);
  up_ = true;
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  keypad(stdscr, FALSE);
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);

  standardError_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere >= 0) {
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  SetCrashRestore(STDOUT_FILENO, CrashRestoreBytes(), shellModes_, standardError_);

  renderer_ = std::make_unique<ScreenRenderer>(terminal_, STDOUT_FILENO, LocaleIsUtf8());
  input_ = std::make_unique<TerminalInput>(
      STDIN_FILENO, KeyDecoder(TerminalKindOf(termname()), CharsetOfLocale()));
  fits_ = renderer_->Room() != PictureRoom::None;
  rows_ = LINES;
  columns_ = COLS;
}

TerminalHost::~TerminalHost() { GiveBack(); }

void TerminalHost::GiveBack() {
  if (!up_) return;
  up_ = false;
  ClearCrashRestore();
  // Blank, so that a terminal without an alternate screen is not left
  // showing the last picture.
  renderer_->GiveBack(true);
  delscreen(terminal_);
  terminal_ = nullptr;
  if (standardError_ >= 0) {
    dup2(standardError_, STDERR_FILENO);
    close(standardError_);
    standardError_ = -1;
  }
  RemoveTerminalSignals();
}

void TerminalHost::Show(const ScreenBuffer& screen, int cursorColumn, int cursorRow) {
  if (!stale_ && cursorColumn == cursorColumn_ && cursorRow == cursorRow_ && screen == model_) {
    return;
  }
  model_ = screen;
  cursorColumn_ = cursorColumn;
  cursorRow_ = cursorRow;
  stale_ = true;
}

void TerminalHost::SetCursorShape(CursorShape shape) {
  if (shape == shape_) return;
  shape_ = shape;
  stale_ = true;
}

void TerminalHost::Draw() {
  if (fits_) {
    renderer_->Draw(model_, cursorColumn_, cursorRow_, shape_);
  } else {
    renderer_->DrawNotice(noticeKeys_.Asking());
  }
  stale_ = false;
  lastDrawMs_ = MonotonicMilliseconds();
}

void TerminalHost::DrawIfStale() {
  if (stale_) Draw();
}

Key TerminalHost::WaitKey() {
  AttendToSignals();
  DrawIfStale();
  for (;;) {
    // Whether a key was typed for the picture or for the notice, the size
    // the terminal has now says, not the order in which the key and the
    // resize's signal came.
    ResizeIfChanged();
    if (KeyToTake()) return input_->Decoder().TakeKey();
    switch (input_->Wait(input_->MillisecondsToDeadline(), SignalWakeFd())) {
      case TerminalInput::Wake::Signal:
        AttendToSignals();
        break;
      case TerminalInput::Wake::Lost:
        EndBySignal(SIGHUP);
      case TerminalInput::Wake::Input:
      case TerminalInput::Wake::Timeout:
        break;
    }
  }
}

bool TerminalHost::KeyWaiting() {
  AttendToSignals();
  const std::int64_t now = MonotonicMilliseconds();
  if (stale_ && now - lastDrawMs_ >= kPollDrawIntervalMs) Draw();
  // A computation polls far more often than anyone types: the terminal is
  // asked at most once a millisecond.
  if (now != lastInputCheckMs_) {
    lastInputCheckMs_ = now;
    if (!input_->ReadWaiting()) EndBySignal(SIGHUP);
    ResizeIfChanged();
  }
  return KeyToTake();
}

// Keys are not taken while the notice stands, as the user cannot see what
// they would do: all but the notice's own wait for the picture.
bool TerminalHost::KeyToTake() {
  if (!input_->Decoder().HasKey()) return false;
  if (fits_) return true;
  TakeNoticeKeys();
  return false;
}

void TerminalHost::TakeNoticeKeys() {
  switch (noticeKeys_.Take(input_->Decoder())) {
    case NoticeKeys::Request::End:
      // As the program's own end prompt ends it.
      GiveBack();
      std::exit(0);
    case NoticeKeys::Request::Ask:
    case NoticeKeys::Request::Withdraw:
      Draw();
      break;
    case NoticeKeys::Request::None:
      break;
  }
}

void TerminalHost::Bell() {
  AttendToSignals();
  DrawIfStale();
  beep();
}

void TerminalHost::Delay(int milliseconds) {
  AttendToSignals();
  DrawIfStale();
  const std::int64_t end = MonotonicMilliseconds() + milliseconds;
  for (std::int64_t now = MonotonicMilliseconds(); now < end; now = MonotonicMilliseconds()) {
    // Only signals cut the sleep short; keys wait for the program.
    pollfd watched = {SignalWakeFd(), POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(end - now)) > 0) AttendToSignals();
  }
}

CalendarDate TerminalHost::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool TerminalHost::Print(const ScreenBuffer& screen) {
  return AppendScreenCopy(kPrinterFile, screen);
}

// A file read on the terminal host: each read is preceded by a look at
// the signals and the terminal.
class TerminalHost::AttendedFile final : public ReadableFile {
 public:
  AttendedFile(std::unique_ptr<ReadableFile> file, TerminalHost& host)
      : file_(std::move(file)), host_(host) {}

  std::optional<std::size_t> Read(std::span<char> buffer) override {
    host_.AttendWhileReading();
    return file_->Read(buffer);
  }

 private:
  std::unique_ptr<ReadableFile> file_;
  TerminalHost& host_;
};

std::unique_ptr<ReadableFile> TerminalHost::OpenForReading(std::string_view name) {
  std::unique_ptr<ReadableFile> file = OpenSharedFile(name);
  if (!file) return nullptr;
  return std::make_unique<AttendedFile>(std::move(file), *this);
}

void TerminalHost::AttendWhileReading() {
  AttendToSignals();
  const std::int64_t now = MonotonicMilliseconds();
  if (now - lastInputCheckMs_ >= kReadingInputCheckMs) {
    lastInputCheckMs_ = now;
    if (!input_->ReadWaiting()) EndBySignal(SIGHUP);
  }
}

void TerminalHost::AttendToSignals() {
  const PendingSignals pending = TakePendingSignals();
  if (pending.endSignal != 0) EndBySignal(pending.endSignal);
  if (pending.suspend) Suspend();
  if (pending.suspend || pending.resumed) {
    // Whoever stopped the program may have changed the terminal's modes
    // and picture, and its size.
    reset_prog_mode();
    Resize();
  } else if (pending.resized) {
    Resize();
  }
}

void TerminalHost::Suspend() {
  renderer_->GiveBack(false);
  RaiseWithDefaultAction(SIGTSTP);
  // Here again when continued (at once, in an orphaned process group).
  InstallTerminalSignals();
}

// Takes the terminal's size anew and draws everything again.
void TerminalHost::Resize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  rows_ = LINES;
  columns_ = COLS;
  const bool fitted = fits_;
  fits_ = renderer_->Room() != PictureRoom::None;
  if (fitted && !fits_) {
    // What was typed before the terminal shrank was typed for the picture,
    // a key still being decoded (a lone Esc waits for its silence) too.
    if (!input_->ReadWaiting()) EndBySignal(SIGHUP);
    const KeyDecoder& decoder = input_->Decoder();
    noticeKeys_.Raise(decoder.KeyCount() + (decoder.Deadline() ? 1 : 0));
  }
  renderer_->Repaint();
  Draw();
}

void TerminalHost::ResizeIfChanged() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  if (size.ws_row != rows_ || size.ws_col != columns_) Resize();
}

void TerminalHost::EndBySignal(int signalNumber) {
  GiveBack();
  RaiseWithDefaultAction(signalNumber);
  std::_Exit(128 + signalNumber);
}

}  // namespace kalidrox
