#pragma once

#include <termios.h>

#include <string_view>

namespace kalidrox {

// What the signals asked for since the last look. The handlers only note
// it and wake the waiting loop; the terminal host acts on it.
struct PendingSignals {
  int endSignal = 0;     // SIGTERM, SIGHUP, SIGINT, ...: any that would end the program
  bool suspend = false;  // SIGTSTP from outside (Ctrl-Z is a key in raw mode)
  bool resumed = false;  // SIGCONT
  bool resized = false;  // SIGWINCH
};

// Installs the handlers; before ncurses starts, so that it installs none of
// its own.
void InstallTerminalSignals();
// Puts the default handlers back.
void RemoveTerminalSignals();

// Takes the signal's default action now: stops or ends the program, or
// returns when that action is to ignore it.
void RaiseWithDefaultAction(int signalNumber);

// Readable whenever a signal has come; for poll.
int SignalWakeFd();
PendingSignals TakePendingSignals();

// What a crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP) does before the
// default action ends the program: writes restoreBytes to terminalFd,
// puts back the terminal modes and the standard error. All of it is kept
// in fixed storage, as only async-signal-safe calls may use it.
void SetCrashRestore(int terminalFd, std::string_view restoreBytes, const termios& modes,
                     int standardErrorFd);
void ClearCrashRestore();

}  // namespace kalidrox
