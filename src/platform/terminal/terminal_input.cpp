#include "platform/terminal/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string_view>

namespace kalidrox {
namespace {

// A terminal that keeps saying it is readable and gives nothing is gone.
constexpr int kMostEmptyReads = 100;

}  // namespace

std::int64_t MonotonicMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int TerminalInput::MillisecondsToDeadline() const {
  const auto deadline = decoder_.Deadline();
  if (!deadline) return -1;
  return static_cast<int>(std::max<std::int64_t>(0, *deadline - MonotonicMilliseconds()));
}

TerminalInput::Wake TerminalInput::Wait(int timeoutMs, int signalFd) {
  pollfd watched[2] = {{fd_, POLLIN, 0}, {signalFd, POLLIN, 0}};
  const int count = poll(watched, signalFd >= 0 ? 2 : 1, timeoutMs);
  if (count < 0) return errno == EINTR ? Wake::Signal : Wake::Lost;
  if (watched[1].revents & POLLIN) return Wake::Signal;
  if (watched[0].revents & POLLIN) return ReadOnce() ? Wake::Input : Wake::Lost;
  if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return Wake::Lost;
  decoder_.Advance(MonotonicMilliseconds());
  return Wake::Timeout;
}

bool TerminalInput::ReadWaiting() {
  pollfd watched = {fd_, POLLIN, 0};
  if (poll(&watched, 1, 0) > 0) {
    if (watched.revents & POLLIN) return ReadOnce();
    if (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) return false;
  }
  decoder_.Advance(MonotonicMilliseconds());
  return true;
}

bool TerminalInput::ReadOnce() {
  // A small read: a long paste stays in the terminal's own buffer until
  // the program wants it.
  char bytes[256];
  const ssize_t count = read(fd_, bytes, sizeof bytes);
  if (count > 0) {
    emptyReads_ = 0;
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(count)),
                  MonotonicMilliseconds());
    return true;
  }
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return ++emptyReads_ < kMostEmptyReads;
  // End of file or an error (EIO after a hang-up).
  return false;
}

}  // namespace kalidrox
