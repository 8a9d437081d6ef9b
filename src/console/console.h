#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/cursor_shape.h"
#include "platform/host.h"
#include "platform/key.h"
#include "platform/pc_text.h"
#include "platform/screen_buffer.h"

namespace kalidrox {

// The colour roles; each sets the attribute in force to its value.
enum ColourRole : std::uint8_t {
  AttrNormal = 2,         // green on black
  AttrBright = 10,        // light green on black
  AttrBlink = 130,        // blinking green on black
  AttrBrightBlink = 138,  // blinking light green on black
  AttrInverse = 112,      // black on light grey
};

// The PC text console the screens are written on: an 80x25 cell model with an
// output window, a current attribute, a cursor and the PC's key reads. It
// draws nothing itself; the host shows the model whenever the program waits.
class Console {
 public:
  explicit Console(Host& host) : host_(host) {}

  // Window and cursor; positions are 1-based inside the window.
  void SetWindow(int x1, int y1, int x2, int y2);
  void ClearWindow();
  void MoveTo(int column, int row);
  int CursorColumn() const { return cursorColumn_; }
  int CursorRow() const { return cursorRow_; }

  // Writing at the cursor, with the PC rules for 7, 8, 10, 13, wrap and scroll.
  void Write(PcText text);
  void WriteChar(std::uint8_t character);
  void WriteRepeated(std::uint8_t character, int count);
  void LineEnd();
  // Puts one cell under the cursor; the cursor stays and nothing scrolls.
  void WriteCellInPlace(std::uint8_t character, std::uint8_t attribute);

  void Set(ColourRole role) { textAttr_ = role; }
  std::uint8_t TextAttr() const { return textAttr_; }

  void SetCursorShape(CursorShape shape);
  CursorShape CursorShapeInForce() const { return cursorShape_; }

  // A key without a character reads as 0, then its scan code.
  std::uint8_t ReadKeyChar();
  bool KeyWaiting();
  // The whole key; the pending scan code of ReadKeyChar is left alone.
  Key ReadKeyRaw();

  void Delay(int milliseconds);
  void Bell();
  // False when the printer did not take the copy.
  bool PrintScreen();
  // A file the program reads by name, as the host finds it; nullptr when
  // there is none that can be opened as a regular file.
  std::unique_ptr<ReadableFile> OpenForReading(std::string_view name) {
    return host_.OpenForReading(name);
  }

  const ScreenBuffer& Screen() const { return screen_; }

 private:
  int WindowWidth() const { return x2_ - x1_ + 1; }
  int WindowHeight() const { return y2_ - y1_ + 1; }
  Cell& CellAt(int column, int row);
  void ScrollWindowUp();
  void LineFeed();
  void ShowOnHost();

  Host& host_;
  ScreenBuffer screen_;
  int x1_ = 1, y1_ = 1, x2_ = kScreenColumns, y2_ = kScreenRows;
  int cursorColumn_ = 1, cursorRow_ = 1;
  std::uint8_t textAttr_ = kStartupAttribute;
  CursorShape cursorShape_ = CursorShape::Line;
  std::optional<std::uint8_t> pendingScan_;
};

// A text in parts of different colour roles; the last role stays in force.
struct ColouredText {
  PcText text;
  ColourRole role;
};
void WriteColoured(Console& console, std::initializer_list<ColouredText> parts);

// The first of the menu's `letters` read with ReadKeyChar, in either case
// (a-z count as A-Z); every other character is ignored.
std::uint8_t ReadMenuChoice(Console& console, std::string_view letters);

// Blinking "Cd.- dowolny klawisz..." at the cursor; waits for one key.
void AnyKeyPrompt(Console& console);

// The entry status bar on the bottom row, columns 41-80.
void StatusBar(Console& console);

}  // namespace kalidrox
