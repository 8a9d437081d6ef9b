#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace kalidrox {
namespace {

volatile std::sig_atomic_t g_any = 0;
volatile std::sig_atomic_t g_end_signal = 0;
volatile std::sig_atomic_t g_suspend = 0;
volatile std::sig_atomic_t g_resumed = 0;
volatile std::sig_atomic_t g_resized = 0;
int g_wake[2] = {-1, -1};

struct CrashRestore {
  volatile std::sig_atomic_t armed = 0;
  int terminal_fd = -1;
  int standard_error_fd = -1;
  termios modes{};
  char bytes[512] = {};
  std::size_t length = 0;
};
CrashRestore g_crash;

// Room to run the crash handler when the stack itself overflowed.
alignas(16) char g_crash_stack[64 * 1024];

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void Wake() {
  g_any = 1;
  const int saved_errno = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t ignored = write(g_wake[1], &byte, 1);
  errno = saved_errno;
}

void OnEnd(int signal_number) {
  g_end_signal = signal_number;
  Wake();
}
void OnSuspend(int) {
  g_suspend = 1;
  Wake();
}
void OnResume(int) {
  g_resumed = 1;
  Wake();
}
void OnResize(int) {
  g_resized = 1;
  Wake();
}

void OnCrash(int signal_number) {
  if (g_crash.armed) {
    for (std::size_t done = 0; done < g_crash.length;) {
      const ssize_t count = write(g_crash.terminal_fd, g_crash.bytes + done, g_crash.length - done);
      if (count <= 0) break;
      done += static_cast<std::size_t>(count);
    }
    tcsetattr(g_crash.terminal_fd, TCSANOW, &g_crash.modes);
    if (g_crash.standard_error_fd >= 0) dup2(g_crash.standard_error_fd, STDERR_FILENO);
  }
  // The handler was reset to the default on entry: this ends the program
  // as the signal would have, once the handler returns.
  raise(signal_number);
}

void Handle(int signal_number, void (*handler)(int), int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

void InstallTerminalSignals() {
  if (g_wake[0] < 0 && pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    g_wake[0] = g_wake[1] = -1;
  }
  for (int signal_number : kEndSignals) Handle(signal_number, OnEnd, SA_RESTART);
  Handle(SIGTSTP, OnSuspend, SA_RESTART);
  Handle(SIGCONT, OnResume, SA_RESTART);
  Handle(SIGWINCH, OnResize, SA_RESTART);
  // A printer file that is a pipe whose reader went away must not end the
  // program.
  Handle(SIGPIPE, SIG_IGN);

  stack_t stack{};
  stack.ss_sp = g_crash_stack;
  stack.ss_size = sizeof g_crash_stack;
  sigaltstack(&stack, nullptr);
  for (int signal_number : kCrashSignals) {
    Handle(signal_number, OnCrash, SA_RESETHAND | SA_ONSTACK);
  }
}

void RemoveTerminalSignals() {
  for (int signal_number : kEndSignals) Handle(signal_number, SIG_DFL);
  for (int signal_number : kCrashSignals) Handle(signal_number, SIG_DFL);
  for (int signal_number : {SIGTSTP, SIGCONT, SIGWINCH, SIGPIPE}) Handle(signal_number, SIG_DFL);
}

int SignalWakeFd() { return g_wake[0]; }

PendingSignals TakePendingSignals() {
  // The usual case, polled very often during a computation: nothing came.
  if (!g_any) return {};
  g_any = 0;
  char drain[64];
  while (g_wake[0] >= 0 && read(g_wake[0], drain, sizeof drain) > 0) {
  }
  PendingSignals pending;
  pending.end_signal = g_end_signal;
  pending.suspend = g_suspend != 0;
  pending.resumed = g_resumed != 0;
  pending.resized = g_resized != 0;
  g_suspend = 0;
  g_resumed = 0;
  g_resized = 0;
  return pending;
}

void SetCrashRestore(int terminal_fd, std::string_view restore_bytes, const termios& modes,
                     int standard_error_fd) {
  g_crash.armed = 0;
  g_crash.terminal_fd = terminal_fd;
  g_crash.standard_error_fd = standard_error_fd;
  g_crash.modes = modes;
  g_crash.length = std::min(restore_bytes.size(), sizeof g_crash.bytes);
  std::memcpy(g_crash.bytes, restore_bytes.data(), g_crash.length);
  g_crash.armed = 1;
}

void ClearCrashRestore() { g_crash.armed = 0; }

}  // namespace kalidrox
