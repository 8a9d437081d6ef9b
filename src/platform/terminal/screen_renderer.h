#pragma once

#include <string_view>

#include "platform/cursor_shape.h"
#include "platform/screen_buffer.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/frame_writer.h"

struct screen;

namespace kalidrox {

// "Too small" notice shown instead of the picture.
inline constexpr char32_t kTooSmallNotice[] = U"Za małe okno terminala: potrzeba 80×25 znaków.";

// Draws the 80x25 model on the terminal of an ncurses screen, which is
// used for its terminfo entry and its terminal modes only: the pictures are
// written by a FrameWriter, each frame in one write, only what changed.
class ScreenRenderer {
 public:
  // terminal: a screen from newterm, writing to outputFd. unicodeLocale:
  // the locale's character set is UTF-8, so every PC glyph can be shown as
  // itself.
  ScreenRenderer(screen* terminal, int outputFd, bool unicodeLocale);

  ColourDepth Depth() const { return writer_.Terminal().depth; }
  // The terminal has room for the whole picture.
  bool Fits() const;

  void Draw(const ScreenBuffer& screen, int cursorColumn, int cursorRow, CursorShape shape);
  // Replaces the picture while the terminal is too small for it.
  void DrawNotice();
  // The terminal lost its picture (a resize, a return from suspension): the
  // next drawing sends everything.
  void Repaint();
  // Gives the terminal back for the end or a suspension: plain attributes,
  // its own cursor shape, the cursor visible, the picture cleared when
  // blank; then the shell's modes and screen (endwin). The next drawing
  // takes the terminal again.
  void GiveBack(bool blank);

 private:
  void TakeBack();
  void Send(std::string_view bytes) const;

  screen* terminal_;
  int outputFd_;
  bool unicodeLocale_;
  FrameWriter writer_;
  bool givenBack_ = false;
};

}  // namespace kalidrox
