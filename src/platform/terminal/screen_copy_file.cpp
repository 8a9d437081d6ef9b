#include "platform/terminal/screen_copy_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/screen_text.h"

namespace kalidrox {

bool AppendScreenCopy(const char* path, const ScreenBuffer& screen) {
  const std::string copy = ScreenText(screen) + '\f';
  const int fd =
      open(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < copy.size()) {
    const ssize_t count = write(fd, copy.data() + written, copy.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
  const bool closed = close(fd) == 0;
  return written == copy.size() && closed;
}

}  // namespace kalidrox
