/*
 * Starts a child on a pseudo-terminal and feeds its output to an emulator. Pump is the one place
 * that reads the terminal; sending and both waits go through it, so the picture advances only
 * while one of them runs. The exit status is stored once by Reap and marks the child as collected.
 */
#include "platform/terminal/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "support/child_process.h"

namespace kalidrox::support {

PtySession::PtySession(const Options& options) : shown_(options.rows, options.columns) {
  // The program's environment: ours, with the terminal's type and a UTF-8
  // locale, and nothing that would fix the size.
  support::ChildOptions child;
  child.arguments = options.arguments;
  child.workingDirectory = options.workingDirectory;
  child.environment = {"TERM=" + options.terminalType, "LC_ALL=C.UTF-8"};
  child.unsetNames = {"LINES", "COLUMNS", "ESCDELAY"};
  child.environment.insert(child.environment.end(), options.environment.begin(),
                           options.environment.end());
  child.unsetNames.insert(child.unsetNames.end(), options.unsetNames.begin(),
                          options.unsetNames.end());
  child.fileSizeLimit = options.fileSizeLimit;
  const support::TerminalChild started =
      support::StartOnTerminal(child, options.rows, options.columns);
  pid_ = started.pid;
  master_ = started.terminal;
  // Non-blocking mode lets Pump read until nothing is left and lets Send notice a full input queue
  // instead of hanging.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
  // A stored status means the process has been collected and its number may belong to another, so
  // only an uncollected child is killed.
  if (!status_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    Reap(true);
  }
  if (master_ >= 0) close(master_);
}

void PtySession::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(master_, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
      return;
    } else {
      // The queue may be full because the program is itself blocked on output; reading that output
      // lets it go on to its input.
      Pump(10);
    }
  }
}

void PtySession::Resize(int rows, int columns) {
  // The emulator changes size first, so that what the program redraws on the size signal lands in
  // the new dimensions.
  shown_.Resize(rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::Signal(int signalNumber) { kill(pid_, signalNumber); }

void PtySession::HangUp() {
  close(master_);
  // From here on Pump reports the end at once, and the destructor does not close the descriptor a
  // second time.
  master_ = -1;
}

bool PtySession::Pump(int timeoutMs) {
  if (master_ < 0) return false;
  pollfd watched = {master_, POLLIN, 0};
  if (poll(&watched, 1, timeoutMs) <= 0) return true;
  char buffer[8192];
  for (;;) {
    const ssize_t count = read(master_, buffer, sizeof buffer);
    if (count > 0) {
      shown_.Write(std::string_view(buffer, static_cast<std::size_t>(count)));
      continue;
    }
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) break;
    return false;  // EIO: the program and all it started have closed the terminal
  }
  // The emulator's answers to the program's queries go back as if typed.
  const std::string replies = shown_.TakeReplies();
  if (!replies.empty()) Send(replies);
  return true;
}

void PtySession::Reap(bool block) {
  if (status_) return;
  int status = 0;
  // Without blocking, waitpid returns 0 while the child runs, which leaves the status empty.
  if (waitpid(pid_, &status, block ? 0 : WNOHANG) == pid_) status_ = status;
}

bool PtySession::Running() {
  Reap(false);
  return !status_;
}

bool PtySession::WaitUntil(const std::function<bool()>& predicate,
                           std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Tested before the clock, so even a zero timeout checks once.
    if (predicate()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    if (!Pump(10)) {
      if (predicate()) return true;
      Reap(false);
      if (status_) return predicate();
    }
  }
}

std::optional<int> PtySession::WaitForExit(std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    const bool open = Pump(10);
    Reap(false);
    // Both conditions are needed: a collected child may have left output unread in the terminal.
    if (status_ && !open) return status_;
    // A closed terminal makes Pump return without waiting, so this sleep keeps the loop from
    // spinning.
    if (!open) poll(nullptr, 0, 10);
  }
  return status_;
}

std::optional<long> PtySession::PeakResidentKilobytes() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);) {
    // Skips the six-character label and the blanks; stol stops at the unit, so "VmHWM:  1234 kB"
    // gives 1234.
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find_first_not_of(" \t", 6)));
  }
  return std::nullopt;
}

bool PtySession::Canonical() const {
  termios modes{};
  if (master_ < 0 || tcgetattr(master_, &modes) != 0) return false;
  return (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO) && (modes.c_lflag & ISIG);
}

}  // namespace kalidrox::support
