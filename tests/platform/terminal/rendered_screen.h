#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cursor_shape.h"
#include "platform/screen_buffer.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/curses_capture.h"
#include "platform/terminal/screen_renderer.h"
#include "platform/terminal/virtual_terminal.h"

namespace kalidrox::support {

// The real renderer drawing into an emulator through the bytes it writes.
class RenderedScreen {
 public:
  explicit RenderedScreen(const char* terminalType, int rows = 25, int columns = 80,
                          const char* locale = "C.UTF-8");

  // The bytes the drawing sent.
  std::string Draw(const ScreenBuffer& screen, int column = 1, int row = 1,
                   CursorShape shape = CursorShape::Line);
  // What was written since the last look, passed on to the emulator.
  std::string Flush();
  // Bytes from someone else straight into the emulator.
  void Scribble(std::string_view bytes) { shown_.Write(bytes); }

  ScreenRenderer& renderer() { return renderer_; }
  const VirtualTerminal& shown() const { return shown_; }

 private:
  CursesCapture capture_;
  ScreenRenderer renderer_;
  VirtualTerminal shown_;
};

// A picture with a third of its cells of any character and attribute.
ScreenBuffer RandomScreen(std::mt19937& random);

// The 80x25 cells and the cursor an emulator shows, kept for comparing.
struct ShownPicture {
  std::vector<ShownCell> cells;
  int cursorColumn;
  int cursorRow;
};

ShownPicture PictureOf(const VirtualTerminal& shown);

// Same glyphs, colours, blink and bold in every cell, and the same cursor.
void ExpectSamePicture(const ShownPicture& a, const ShownPicture& b);

// The cell looks as the PC attribute must on a terminal with colours, from
// the PC's rules: light grey on black is the terminal's own colours; with
// eight colours bright is bold.
void ExpectLooksLike(const ShownCell& cell, std::uint8_t attribute, ColourDepth depth);

}  // namespace kalidrox::support
