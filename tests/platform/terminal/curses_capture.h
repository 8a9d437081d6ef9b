#pragma once

#include <cstdio>
#include <string>

struct screen;

namespace kalidrox::support {

// An ncurses screen for a given terminal type whose output goes to a file
// the test reads back, so drawing is checked by what an emulator makes of
// the bytes. The locale's character type is set for the screen's life.
class CursesCapture {
 public:
  CursesCapture(const char* terminalType, int rows, int columns, const char* locale = "C.UTF-8");
  ~CursesCapture();

  screen* Screen() const { return screen_; }
  int OutputFd() const;
  // The bytes written since the last call.
  std::string TakeOutput();

 private:
  std::FILE* output_;
  std::FILE* input_;
  screen* screen_;
  std::string savedLocale_;
};

}  // namespace kalidrox::support
