// A small program on the real terminal host, for the tests: it draws a
// known picture, shows each key it reads, and does what some keys ask.
// Started with "segv", "abort", "trap" or "sys" it crashes on the first key;
// with "unsignalled-resize" it never gets the signal of a resize, as when
// the signal has not come yet.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/terminal/probe_picture.h"
#include "platform/terminal/terminal_host.h"

using namespace kalidrox;
using namespace kalidrox::support;

namespace {

[[noreturn]] void Crash(const std::string& how) {
  if (how == "abort") std::abort();
  if (how == "trap") std::raise(SIGTRAP);
  if (how == "sys") std::raise(SIGSYS);
  volatile int* volatile nowhere = nullptr;
  *nowhere = 1;
  std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  std::string crash = argc > 1 ? argv[1] : "";
  if (crash == "unsignalled-resize") {
    sigset_t resize;
    sigemptyset(&resize);
    sigaddset(&resize, SIGWINCH);
    sigprocmask(SIG_BLOCK, &resize, nullptr);
    crash.clear();
  }
  TerminalHost host;
  ScreenBuffer screen = ProbePicture();
  int count = 0;
  for (;;) {
    host.Show(screen, kProbeCursorColumn, kProbeCursorRow);
    const Key key = host.WaitKey();
    if (!crash.empty()) Crash(crash);
    PutText(screen, kProbeKeyRow, ProbeKeyLine(key, ++count) + "      ", 7);
    host.Show(screen, kProbeCursorColumn, kProbeCursorRow);
    switch (key.character) {
      case 'q':
        return 0;
      case 'b':
        host.Bell();
        break;
      case 'p':
        host.Print(screen);
        break;
      case 'h':
        host.SetCursorShape(CursorShape::Hidden);
        break;
      case 'l':
        host.SetCursorShape(CursorShape::Line);
        break;
      case 'k':
        host.SetCursorShape(CursorShape::Block);
        break;
      case 'd':
        host.Delay(300);
        break;
      case 'e':
        std::fputs("a message on standard error\n", stderr);
        break;
      case 'w': {
        // Busy, as a computation is, polling for a key and changing the
        // picture all the time.
        for (long pass = 0; !host.KeyWaiting(); ++pass) {
          PutText(screen, 4, "przebieg " + std::to_string(pass), 2);
          host.Show(screen, kProbeCursorColumn, kProbeCursorRow);
        }
        break;
      }
      default:
        break;
    }
  }
}
