/*
 * Runs ncurses on a temporary file in place of a terminal and hands back the bytes written. Locale
 * and size are set before newterm, which depends on them; the destructor ends and frees the screen
 * before closing its streams.
 */
#include "platform/terminal/curses_capture.h"

#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace kalidrox::support {

// A later setlocale call may overwrite the returned name, so savedLocale_ keeps a copy.
CursesCapture::CursesCapture(const char* terminalType, int rows, int columns, const char* locale)
    : savedLocale_(std::setlocale(LC_CTYPE, nullptr)) {
  if (std::setlocale(LC_CTYPE, locale) == nullptr) throw std::runtime_error("no such locale");
  // Without a terminal to ask, ncurses takes the size from these.
  setenv("LINES", std::to_string(rows).c_str(), 1);
  setenv("COLUMNS", std::to_string(columns).c_str(), 1);
  output_ = std::tmpfile();
  input_ = std::fopen("/dev/null", "r");
  screen_ = newterm(terminalType, output_, input_);
  if (screen_ == nullptr) throw std::runtime_error("newterm failed");
  set_term(screen_);
}

CursesCapture::~CursesCapture() {
  endwin();
  delscreen(screen_);
  std::fclose(input_);
  std::fclose(output_);
  std::setlocale(LC_CTYPE, savedLocale_.c_str());
}

int CursesCapture::OutputFd() const { return fileno(output_); }

std::string CursesCapture::TakeOutput() {
  std::string bytes;
  char buffer[4096];
  const int fd = fileno(output_);
  for (off_t at = 0;;) {
    // Reading at an explicit position leaves alone the file offset that writes through this
    // descriptor use.
    const ssize_t length = pread(fd, buffer, sizeof buffer, at);
    if (length <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(length));
    at += length;
  }
  // Empty again, so that long runs keep the file small.
  if (ftruncate(fd, 0) == 0) lseek(fd, 0, SEEK_SET);
  return bytes;
}

}  // namespace kalidrox::support
