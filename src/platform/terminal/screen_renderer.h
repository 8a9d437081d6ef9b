#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/cursor_shape.h"
#include "platform/screen_buffer.h"
#include "platform/terminal/cell_style.h"

struct screen;

namespace kalidrox {

// "Too small" notice shown instead of the picture.
inline constexpr char32_t kTooSmallNotice[] = U"Za małe okno terminala: potrzeba 80×25 znaków.";

// Draws the 80x25 model on an ncurses screen cell for cell, sending only what changed since the last
// picture, and keeps the terminal's cursor in the model's shape.
class ScreenRenderer {
 public:
  // terminal: a screen from newterm, writing to outputFd. unicodeLocale:
  // the locale's character set is UTF-8, so every PC glyph can be shown as
  // itself.
  ScreenRenderer(screen* terminal, int outputFd, bool unicodeLocale);

  ColourDepth Depth() const { return depth_; }
  // The terminal has room for the whole picture.
  bool Fits() const;

  void Draw(const ScreenBuffer& screen, int cursorColumn, int cursorRow, CursorShape shape);
  // Replaces the picture while the terminal is too small for it.
  void DrawNotice();
  // The terminal lost its picture (a resize, a return from suspension): the
  // next drawing sends everything.
  void Repaint();
  // Gives the terminal back its own cursor shape; for the end.
  void RestoreCursor();

 private:
  struct Glyph {
    wchar_t character;
    std::uint32_t attributes;  // the alternate character set, when used
  };

  void PutCell(int column, int row, Cell cell);
  void ForgetPicture();
  void SetVisibility(int visibility);

  screen* terminal_;
  int outputFd_;
  ColourDepth depth_ = ColourDepth::None;
  std::array<Glyph, 256> glyphs_{};
  bool unicodeLocale_;
  const char* setCursorStyle_ = nullptr;    // terminfo Ss, DECSCUSR
  const char* resetCursorStyle_ = nullptr;  // terminfo Se
  std::optional<ScreenBuffer> drawn_;
  std::optional<int> visibilitySent_;
  std::optional<int> styleSent_;
};

}  // namespace kalidrox
