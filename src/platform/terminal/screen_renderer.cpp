/*
 * Sends pictures and the too-small notice to the terminal, while curses supplies only the size,
 * the capabilities and the switch between the shell's modes and the program's. Both kinds of
 * drawing first take the terminal back if it was given away, then have the FrameWriter make the
 * bytes, which Send writes out. givenBack_ records who holds the terminal, so giving back twice or
 * drawing after a suspension works without the caller keeping track.
 */
#include "platform/terminal/screen_renderer.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/terminal/glyph_fallback.h"
#include "platform/terminal/glyph_table.h"
#include "platform/terminal/terminal_capabilities.h"
#include "platform/utf8.h"

namespace kalidrox {
namespace {

// The terminal must be made current before its capabilities are read, and the glyph table built
// before they are moved into the writer.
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
  // Turns off curses' look at waiting input, which could otherwise put the update off while keys
  // are pending.
  typeahead(-1);
  wnoutrefresh(stdscr);
  doupdate();
}

// The notice in Polish and in English.
std::vector<std::u32string> NoticeText(int columns, int rows, bool asking) {
  const auto size = [](int width, int height) {
    std::u32string text;
    for (char c : std::to_string(width)) text += static_cast<char32_t>(c);
    text += U'×';
    for (char c : std::to_string(height)) text += static_cast<char32_t>(c);
    return text;
  };
  const std::u32string needed = size(kLeastColumns, kLeastRows);
  const std::u32string now = size(columns, rows);
  std::vector<std::u32string> lines = {
      U"Za małe okno terminala.",
      U"Potrzeba " + needed + U" znaków, jest " + now + U".",
      U"The terminal is too small.",
      U"It needs " + needed + U" characters, it has " + now + U".",
      U"",
  };
  if (asking) {
    lines.push_back(U"Koniec programu KALIDROX ?..(T/N)");
    lines.push_back(U"End the program KALIDROX? (T/N)");
  } else {
    lines.push_back(U"Esc, potem T: koniec programu.");
    lines.push_back(U"Esc, then T: end the program.");
  }
  return lines;
}

// Each entry holds the bytes of one character, so a line's entry count is its length in characters
// even where a letter such as ł takes two bytes in UTF-8.
std::vector<FrameWriter::NoticeLine> NoticeLines(const std::vector<std::u32string>& text,
                                                 bool unicodeLocale) {
  std::vector<FrameWriter::NoticeLine> lines;
  for (const std::u32string& textLine : text) {
    FrameWriter::NoticeLine& line = lines.emplace_back();
    for (char32_t c : textLine) {
      std::string bytes;
      if (unicodeLocale) {
        AppendUtf8(bytes, c);
      } else {
        bytes += FallbackOf(c).ascii;
      }
      line.push_back(std::move(bytes));
    }
  }
  return lines;
}

}  // namespace

ScreenRenderer::ScreenRenderer(screen* terminal, int outputFd, bool unicodeLocale)
    : terminal_(terminal),
      outputFd_(outputFd),
      unicodeLocale_(unicodeLocale),
      writer_(WriterFor(terminal, unicodeLocale)) {
  LetCursesTakeTheTerminal();
}

PictureRoom ScreenRenderer::Room() const {
  // COLS and LINES describe the current screen, so this one is selected first.
  set_term(terminal_);
  return RoomOf(COLS, LINES);
}

void ScreenRenderer::Draw(const ScreenBuffer& screen, int cursorColumn, int cursorRow,
                          CursorShape shape) {
  TakeBack();
  // Rows count from 1 here, so 0 leaves none out. On 24 rows with the cursor on row 1, row 2 is
  // dropped.
  const int leftOutRow = Room() == PictureRoom::AllButOneRow ? LeftOutRow(cursorRow) : 0;
  Send(writer_.Frame(screen, cursorColumn, cursorRow, shape, leftOutRow));
}

void ScreenRenderer::DrawNotice(bool asking) {
  TakeBack();
  set_term(terminal_);
  Send(writer_.Notice(NoticeLines(NoticeText(COLS, LINES, asking), unicodeLocale_), COLS, LINES));
}

void ScreenRenderer::Repaint() { writer_.Forget(); }

void ScreenRenderer::GiveBack(bool blank) {
  if (givenBack_) return;
  // The writer's closing bytes go out before endwin, while the terminal is still in the program's
  // state.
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
    // Interrupted before a byte was written: the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Waits without a time limit for room. The result of poll is not needed, as the next write
      // shows how things stand.
      pollfd writable = {outputFd_, POLLOUT, 0};
      poll(&writable, 1, -1);
      continue;
    }
    // Any other error drops the rest without telling the caller; a write of 0 bytes ends here too,
    // so the loop cannot spin.
    if (written <= 0) return;
    // A write may take only part: the loop goes on with what is left.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace kalidrox
