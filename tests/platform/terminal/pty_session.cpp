#include "platform/terminal/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace kalidrox::testing_terminal {

PtySession::PtySession(const Options& options) : shown_(options.rows, options.columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.columns);
  std::vector<char*> argv;
  for (const std::string& argument : options.arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  // The program's environment: ours, with the terminal's type and a UTF-8
  // locale, and nothing that would fix the size.
  std::vector<std::string> environment = {"TERM=" + options.terminalType, "LC_ALL=C.UTF-8"};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    const std::string_view name = variable.substr(0, variable.find('='));
    if (name != "TERM" && name != "LC_ALL" && name != "LINES" && name != "COLUMNS" &&
        name != "ESCDELAY") {
      environment.emplace_back(variable);
    }
  }
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    if (chdir(options.workingDirectory.c_str()) != 0) _exit(126);
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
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
      Pump(10);
    }
  }
}

void PtySession::Resize(int rows, int columns) {
  shown_.Resize(rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::Signal(int signalNumber) { kill(pid_, signalNumber); }

void PtySession::HangUp() {
  close(master_);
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
  const std::string replies = shown_.TakeReplies();
  if (!replies.empty()) Send(replies);
  return true;
}

void PtySession::Reap(bool block) {
  if (status_) return;
  int status = 0;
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
    if (status_ && !open) return status_;
    if (!open) poll(nullptr, 0, 10);
  }
  return status_;
}

bool PtySession::Canonical() const {
  termios modes{};
  if (master_ < 0 || tcgetattr(master_, &modes) != 0) return false;
  return (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO) && (modes.c_lflag & ISIG);
}

}  // namespace kalidrox::testing_terminal
