/*
 * Pushes bytes to a descriptor until none are left or an error sticks, and words that error for
 * the user.
 */
#include "calc/report/output_channel.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kalidrox {

OutputChannel::OutputChannel(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}

bool OutputChannel::Write(std::string_view bytes) {
  while (error_ == 0 && !bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor left non-blocking by whoever opened it: wait until it takes more.
      pollfd ready{fd_, POLLOUT, 0};
      poll(&ready, 1, -1);
    } else if (written < 0 && errno != EINTR) {
      // An interrupted write sets no error, so the loop tries it again.
      error_ = errno;
    } else if (written == 0) {
      // A zero return sets no errno, and without an error of its own the loop would spin.
      error_ = EIO;
    }
  }
  return error_ == 0;
}

std::string OutputChannel::FailureMessage() const {
  return "cannot write to " + name_ + ": " + std::strerror(error_);
}

}  // namespace kalidrox
