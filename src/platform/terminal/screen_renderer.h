#pragma once

#include <string_view>

#include "platform/cursor_shape.h"
#include "platform/screen_buffer.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/picture_room.h"

struct screen;

namespace kalidrox {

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
  // How much of the picture the terminal shows at its size now.
  PictureRoom Room() const;

  // The picture, all of it or all but one row, as the terminal has room.
  void Draw(const ScreenBuffer& screen, int cursorColumn, int cursorRow, CursorShape shape);
  // Replaces the picture while the terminal is too small for it: the size
  // needed and the size now, and the way out; asking: the question that
  // Esc raised.
  void DrawNotice(bool asking);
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
