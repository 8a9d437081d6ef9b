#include "platform/end_signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

namespace kalidrox {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler reads only this fixed storage: no allocation, no lock. A slot
// is written while the signals are held, before it is marked in use.
constexpr int kSlots = 8;
char gPaths[kSlots][PATH_MAX];
volatile sig_atomic_t gInUse[kSlots];
volatile sig_atomic_t gChild = 0;

void OnEndSignal(int signal) {
  const int saved = errno;
  if (gChild > 0) kill(static_cast<pid_t>(gChild), SIGKILL);
  for (int slot = kSlots - 1; slot >= 0; --slot) {
    if (!gInUse[slot]) continue;
    if (unlink(gPaths[slot]) != 0 && errno == EISDIR) rmdir(gPaths[slot]);
  }
  errno = saved;
  // The handler was reset on entry and the signal is not held in it: raised
  // again, it ends the program as if no handler had been there.
  raise(signal);
}

sigset_t EndSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kEndSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void InstallEndSignalCleanup() {
  for (int signal : kEndSignals) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigaction(signal, &action, nullptr);
  }
}

EndSignalsHeld::EndSignalsHeld() {
  const sigset_t set = EndSignalSet();
  sigprocmask(SIG_BLOCK, &set, &previous_);
}

EndSignalsHeld::~EndSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

bool RemoveOnEndSignal(const std::string& path) {
  if (path.size() >= PATH_MAX) return false;
  const EndSignalsHeld held;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (gInUse[slot]) continue;
    std::memcpy(gPaths[slot], path.c_str(), path.size() + 1);
    gInUse[slot] = 1;
    return true;
  }
  return false;
}

void KeepOnEndSignal(const std::string& path) {
  const EndSignalsHeld held;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (gInUse[slot] && path == gPaths[slot]) gInUse[slot] = 0;
  }
}

void EndChildOnEndSignal(pid_t child) { gChild = child; }

}  // namespace kalidrox
