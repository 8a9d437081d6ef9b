/*
 * Appends one screen to a file in a single open, write and close.
 */
#include "platform/terminal/screen_copy_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/descriptor_write.h"
#include "platform/screen_text.h"

namespace kalidrox {

bool AppendScreenCopy(const char* path, const ScreenBuffer& screen) {
  const std::string copy = ScreenText(screen) + '\f';
  const int fd =
      open(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, copy) == 0;
  // Closed even after a failed write, so the descriptor is not leaked; close may itself report a
  // late error.
  const bool closed = close(fd) == 0;
  return written && closed;
}

}  // namespace kalidrox
