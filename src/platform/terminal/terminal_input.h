#pragma once

#include <cstdint>
#include <utility>

#include "platform/terminal/key_decoder.h"

namespace kalidrox {

// Milliseconds of a monotonic clock.
std::int64_t MonotonicMilliseconds();

// The terminal's bytes, read straight from its descriptor and decoded into
// PC keys.
class TerminalInput {
 public:
  TerminalInput(int fd, KeyDecoder decoder) : fd_(fd), decoder_(std::move(decoder)) {}

  enum class Wake { Input, Signal, Timeout, Lost };
  // Waits until bytes arrive, a signal wakes signalFd, or timeoutMs pass
  // (-1: without a limit), and reads what arrived. Lost when the terminal
  // has hung up.
  Wake Wait(int timeoutMs, int signalFd);
  // Reads what has arrived, without waiting; false when the terminal has hung up.
  bool ReadWaiting();

  // How long the decoder may still wait for the rest of a sequence; -1 when
  // it waits for nothing.
  int MillisecondsToDeadline() const;

  KeyDecoder& Decoder() { return decoder_; }

 private:
  bool ReadOnce();

  int fd_;
  KeyDecoder decoder_;
  int emptyReads_ = 0;
};

}  // namespace kalidrox
