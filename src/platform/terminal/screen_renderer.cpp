#include "platform/terminal/screen_renderer.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "platform/terminal/glyph_fallback.h"
#include "platform/terminal/glyph_table.h"
#include "platform/terminal/terminal_capabilities.h"

namespace kalidrox {
namespace {

FrameWriter WriterFor(screen* terminal, bool unicodeLocale) {
  set_term(terminal);
  TerminalCapabilities capabilities = CurrentTerminalCapabilities();
  GlyphTable glyphs = MakeGlyphTable(unicodeLocale, capabilities);
  return FrameWriter(std::move(capabilities), std::move(glyphs));
}

// ncurses puts the terminal into the program's state (the alternate
// screen, the scroll region, the modes of its init strings) with its first
// update after newterm or endwin; an update of its empty screen is all it
// ever draws.
void LetCursesTakeTheTerminal() {
  typeahead(-1);
  wnoutrefresh(stdscr);
  doupdate();
}

std::vector<std::string> NoticeCharacters(bool unicodeLocale) {
  std::vector<std::string> characters;
  for (char32_t c : std::u32string_view(kTooSmallNotice)) {
    std::string bytes;
    if (unicodeLocale) {
      AppendUtf8(bytes, c);
    } else {
      bytes += FallbackOf(c).ascii;
    }
    characters.push_back(std::move(bytes));
  }
  return characters;
}

}  // namespace

ScreenRenderer::ScreenRenderer(screen* terminal, int outputFd, bool unicodeLocale)
    : terminal_(terminal),
      outputFd_(outputFd),
      unicodeLocale_(unicodeLocale),
      writer_(WriterFor(terminal, unicodeLocale)) {
  LetCursesTakeTheTerminal();
}

bool ScreenRenderer::Fits() const {
  set_term(terminal_);
  return LINES >= kScreenRows && COLS >= kScreenColumns;
}

void ScreenRenderer::Draw(const ScreenBuffer& screen, int cursorColumn, int cursorRow,
                          CursorShape shape) {
  TakeBack();
  Send(writer_.Frame(screen, cursorColumn, cursorRow, shape));
}

void ScreenRenderer::DrawNotice() {
  TakeBack();
  set_term(terminal_);
  Send(writer_.Notice(NoticeCharacters(unicodeLocale_), COLS, LINES));
}

void ScreenRenderer::Repaint() { writer_.Forget(); }

void ScreenRenderer::GiveBack(bool blank) {
  if (givenBack_) return;
  Send(writer_.GiveBack(blank));
  set_term(terminal_);
  endwin();
  givenBack_ = true;
}

void ScreenRenderer::TakeBack() {
  if (!givenBack_) return;
  set_term(terminal_);
  LetCursesTakeTheTerminal();
  givenBack_ = false;
}

// All of it, or the picture kept would no longer be the terminal's; a
// terminal left non-blocking by another program is waited for.
void ScreenRenderer::Send(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(outputFd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd writable = {outputFd_, POLLOUT, 0};
      poll(&writable, 1, -1);
      continue;
    }
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace kalidrox
