#include "askkey/standard_streams.h"

#include <unistd.h>

#include <cerrno>

namespace kalidrox {

namespace {
constexpr char kBell = 7;
}  // namespace

StandardStreams::StandardStreams(int inputFd, int outputFd)
    : inputFd_(inputFd), outputFd_(outputFd) {}

std::optional<unsigned char> StandardStreams::ReadChar() {
  unsigned char byte = 0;
  ssize_t got = 0;
  do {
    got = read(inputFd_, &byte, 1);
  } while (got < 0 && errno == EINTR);
  // A read error (a terminal that hung up, a closed descriptor) ends the
  // input just like its end would; waiting on would spin for ever.
  if (got != 1) return std::nullopt;
  return byte;
}

// A bell that cannot be written is skipped, whatever the reason.
void StandardStreams::Bell() {
  ssize_t written = 0;
  do {
    written = write(outputFd_, &kBell, 1);
  } while (written < 0 && errno == EINTR);
}

}  // namespace kalidrox
