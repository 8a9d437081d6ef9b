/*
 * Opens a path without waiting, keeps the descriptor only if it belongs to a regular file, and
 * wraps it in an object that owns and closes it.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kalidrox {
namespace {

class RegularFile final : public ReadableFile {
 public:
  explicit RegularFile(int fd) : fd_(fd) {}
  ~RegularFile() override { close(fd_); }
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  std::optional<std::size_t> Read(std::span<char> buffer) override {
    for (;;) {
      const ssize_t count = read(fd_, buffer.data(), buffer.size());
      if (count >= 0) return static_cast<std::size_t>(count);
      // EINTR means a signal came before any byte was read, so the read is repeated.
      if (errno != EINTR) return std::nullopt;
    }
  }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<ReadableFile> OpenRegularFile(const std::string& path) {
  // Without O_NONBLOCK a FIFO would wait here for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status {};
  // Asked of the open descriptor, not the path, so the file checked is the file read.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<RegularFile>(fd);
}

}  // namespace kalidrox
