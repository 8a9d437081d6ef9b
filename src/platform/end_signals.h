#pragma once

#include <sys/types.h>

#include <string>

namespace kalidrox {

// What must not outlive the program when TERM, INT or HUP ends it: files
// and directories it is writing under a name of their own, and a program
// it started. The handler removes the paths (the last registered first),
// ends the child and then lets the signal end the program as it would
// have. A signal the program was started with ignored stays ignored. For
// a program whose end signals end it at once; one that takes them in its
// own time (the terminal host) finishes its writes first and needs none.
void InstallEndSignalCleanup();

// Blocks the three signals while it lives, so that a path is registered
// together with the file's creation, and a rename is not cut between.
class EndSignalsHeld {
 public:
  EndSignalsHeld();
  ~EndSignalsHeld();
  EndSignalsHeld(const EndSignalsHeld&) = delete;
  EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// Registers `path` for removal by the handler; false when the handler's
// fixed table is full or the path too long for it.
bool RemoveOnEndSignal(const std::string& path);
// Takes `path` out of the table again, once it is published or removed.
void KeepOnEndSignal(const std::string& path);

// `path` registered for removal by the handler while it lives.
class RemovedOnEndSignal {
 public:
  explicit RemovedOnEndSignal(std::string path) : path_(std::move(path)) {
    RemoveOnEndSignal(path_);
  }
  ~RemovedOnEndSignal() { KeepOnEndSignal(path_); }
  RemovedOnEndSignal(const RemovedOnEndSignal&) = delete;
  RemovedOnEndSignal& operator=(const RemovedOnEndSignal&) = delete;

 private:
  std::string path_;
};

// The running child, ended by the handler; 0 for none.
void EndChildOnEndSignal(pid_t child);

}  // namespace kalidrox
