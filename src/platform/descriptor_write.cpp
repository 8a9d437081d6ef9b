/*
 * Calls write repeatedly, dropping from the front what each call took, so a short write continues
 * at the first unwritten byte.
 */
#include "platform/descriptor_write.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace kalidrox {

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = write(fd, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return errno;
    if (count == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return 0;
}

}  // namespace kalidrox
