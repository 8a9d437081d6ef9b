#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace kalidrox {
namespace {

volatile std::sig_atomic_t anySignal = 0;
volatile std::sig_atomic_t endSignal = 0;
volatile std::sig_atomic_t suspend = 0;
volatile std::sig_atomic_t resumed = 0;
volatile std::sig_atomic_t resized = 0;
int wakePipe[2] = {-1, -1};

struct CrashRestore {
  volatile std::sig_atomic_t armed = 0;
  int terminalFd = -1;
  int standardErrorFd = -1;
  termios modes{};
  char bytes[512] = {};
  std::size_t length = 0;
};
CrashRestore crashRestore;

// Room to run the crash handler when the stack itself overflowed.
alignas(16) char crashStack[64 * 1024];

// Every signal whose default action ends the program and that can be
// caught: the end is taken in an orderly way, the terminal given back
// first. Real-time signals (numbered at run time) are ended the same way.
constexpr int kEndSignals[] = {SIGTERM, SIGHUP,    SIGINT, SIGQUIT, SIGALRM,   SIGUSR1, SIGUSR2,
                               SIGPROF, SIGVTALRM, SIGIO,  SIGPWR,  SIGSTKFLT, SIGXCPU};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP};

template <typename Each>
void ForEachEndSignal(Each each) {
  for (int signalNumber : kEndSignals) each(signalNumber);
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) each(signalNumber);
}

// Runs inside a handler, so errno is put back for the code that was interrupted. The write may
// fail when the pipe is full, which loses nothing: the pipe is then readable already.
void Wake() {
  anySignal = 1;
  const int savedErrno = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t ignored = write(wakePipe[1], &byte, 1);
  errno = savedErrno;
}

void OnEnd(int signalNumber) {
  endSignal = signalNumber;
  Wake();
}
void OnSuspend(int) {
  suspend = 1;
  Wake();
}
void OnResume(int) {
  resumed = 1;
  Wake();
}
void OnResize(int) {
  resized = 1;
  Wake();
}

void OnCrash(int signalNumber) {
  if (crashRestore.armed) {
    for (std::size_t done = 0; done < crashRestore.length;) {
      const ssize_t count =
          write(crashRestore.terminalFd, crashRestore.bytes + done, crashRestore.length - done);
      if (count <= 0) break;
      done += static_cast<std::size_t>(count);
    }
    tcsetattr(crashRestore.terminalFd, TCSANOW, &crashRestore.modes);
    if (crashRestore.standardErrorFd >= 0) dup2(crashRestore.standardErrorFd, STDERR_FILENO);
  }
  // The handler was reset to the default on entry: this ends the program
  // as the signal would have, once the handler returns.
  raise(signalNumber);
}

void Handle(int signalNumber, void (*handler)(int), int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void InstallTerminalSignals() {
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    wakePipe[0] = wakePipe[1] = -1;
  }
  ForEachEndSignal([](int signalNumber) { Handle(signalNumber, OnEnd, SA_RESTART); });
  Handle(SIGTSTP, OnSuspend, SA_RESTART);
  Handle(SIGCONT, OnResume, SA_RESTART);
  Handle(SIGWINCH, OnResize, SA_RESTART);
  // A printer file that is a pipe whose reader went away must not end the
  // program.
  Handle(SIGPIPE, SIG_IGN);

  stack_t stack{};
  stack.ss_sp = crashStack;
  stack.ss_size = sizeof crashStack;
  sigaltstack(&stack, nullptr);
  for (int signalNumber : kCrashSignals) {
    Handle(signalNumber, OnCrash, SA_RESETHAND | SA_ONSTACK);
  }
}

void RemoveTerminalSignals() {
  ForEachEndSignal([](int signalNumber) { Handle(signalNumber, SIG_DFL); });
  for (int signalNumber : kCrashSignals) Handle(signalNumber, SIG_DFL);
  for (int signalNumber : {SIGTSTP, SIGCONT, SIGWINCH, SIGPIPE}) Handle(signalNumber, SIG_DFL);
}

// The signal is unblocked so that raise acts on it before returning. The default action stays in
// place afterwards; a caller that goes on running must install the handlers again.
void RaiseWithDefaultAction(int signalNumber) {
  Handle(signalNumber, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signalNumber);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signalNumber);
}

int SignalWakeFd() { return wakePipe[0]; }

PendingSignals TakePendingSignals() {
  // The usual case, polled very often during a computation: nothing came.
  if (!anySignal) return {};
  // Cleared before the flags are read: a signal that comes during the drain sets it again, so the
  // next call looks once more.
  anySignal = 0;
  char drain[64];
  while (wakePipe[0] >= 0 && read(wakePipe[0], drain, sizeof drain) > 0) {
  }
  PendingSignals pending;
  // Unlike the other flags this one is not cleared, so a request to end stays noted.
  pending.endSignal = endSignal;
  pending.suspend = suspend != 0;
  pending.resumed = resumed != 0;
  pending.resized = resized != 0;
  suspend = 0;
  resumed = 0;
  resized = 0;
  return pending;
}

void SetCrashRestore(int terminalFd, std::string_view restoreBytes, const termios& modes,
                     int standardErrorFd) {
  // Disarmed while the fields change, so that a crash halfway through does not use a half-filled
  // record.
  crashRestore.armed = 0;
  crashRestore.terminalFd = terminalFd;
  crashRestore.standardErrorFd = standardErrorFd;
  crashRestore.modes = modes;
  crashRestore.length = std::min(restoreBytes.size(), sizeof crashRestore.bytes);
  std::memcpy(crashRestore.bytes, restoreBytes.data(), crashRestore.length);
  crashRestore.armed = 1;
}

void ClearCrashRestore() { crashRestore.armed = 0; }

}  // namespace kalidrox
