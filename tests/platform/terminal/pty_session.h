#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/virtual_terminal.h"

namespace kalidrox::support {

// A program running in a pseudo-terminal whose output an emulator shows:
// the program sees a real terminal of the given type and size.
class PtySession {
 public:
  struct Options {
    std::vector<std::string> arguments;  // the program first
    std::string workingDirectory = ".";
    std::string terminalType = "xterm-256color";
    int rows = 25;
    int columns = 80;
    // A limit in bytes on the files the program writes, -1 for none.
    long long fileSizeLimit = -1;
    // NAME=value entries for its environment, and names left out of it.
    std::vector<std::string> environment;
    std::vector<std::string> unsetNames;
  };
  explicit PtySession(const Options& options);
  // Kills the program if it still runs.
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void Send(std::string_view bytes);
  // Writes into the emulator as if another program had written to the
  // terminal (a shell's message while the program was stopped).
  void Scribble(std::string_view bytes) { shown_.Write(bytes); }
  void Resize(int rows, int columns);
  void Signal(int signalNumber);
  // Closes the terminal under the program, as a dropped connection does.
  void HangUp();

  // Shows what the program writes until the predicate holds or the time is
  // up; true when it held.
  bool WaitUntil(const std::function<bool()>& predicate,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Shows what the program writes for that long: a typist's pause.
  void Pause(std::chrono::milliseconds duration) {
    WaitUntil([] { return false; }, duration);
  }
  // Waits for the program to end and shows all it wrote; its wait status.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  bool Running();
  pid_t Pid() const { return pid_; }
  // The most memory the running program has held at once so far (its
  // resident set's high-water mark), in kilobytes; nullopt once it has
  // ended.
  std::optional<long> PeakResidentKilobytes() const;

  const VirtualTerminal& Shown() const { return shown_; }
  // The terminal's modes as the program left them.
  bool Canonical() const;

 private:
  // Moves what the program wrote into the emulator; false at its end.
  bool Pump(int timeoutMs);
  void Reap(bool block);

  pid_t pid_ = -1;
  int master_ = -1;
  std::optional<int> status_;
  VirtualTerminal shown_;
};

}  // namespace kalidrox::support
