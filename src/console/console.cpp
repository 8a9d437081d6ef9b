/*
 * Keeps a model of the text screen, with a cursor counted from 1 inside the current window.
 * Writing goes through CellAt into that model; WriteChar turns each byte into a cell or a cursor
 * move, and LineFeed scrolls rather than let the cursor leave the window. Key reads, key polls,
 * delays and the bell run ShowOnHost first, so what was written since the last one appears
 * together.
 */
#include "console/console.h"

namespace kalidrox {

void Console::SetWindow(int x1, int y1, int x2, int y2) {
  // A window that does not fit the screen is ignored whole; the old window and cursor stay, which
  // keeps CellAt inside the screen.
  if (x1 > x2 || y1 > y2 || x1 < 1 || x2 > kScreenColumns || y1 < 1 || y2 > kScreenRows) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  cursorColumn_ = 1;
  cursorRow_ = 1;
}

// With a window starting at column 46, row 2, its cell (1, 1) is screen cell (46, 2).
Cell& Console::CellAt(int column, int row) { return screen_.At(x1_ + column - 1, y1_ + row - 1); }

void Console::ClearWindow() {
  for (int row = 1; row <= WindowHeight(); ++row) {
    for (int column = 1; column <= WindowWidth(); ++column) {
      CellAt(column, row) = Cell{' ', textAttr_};
    }
  }
  cursorColumn_ = 1;
  cursorRow_ = 1;
}

void Console::MoveTo(int column, int row) {
  if (column < 1 || column > WindowWidth() || row < 1 || row > WindowHeight()) return;
  cursorColumn_ = column;
  cursorRow_ = row;
}

void Console::ScrollWindowUp() {
  // From the top down, so that each row is read before it is overwritten.
  for (int row = 1; row < WindowHeight(); ++row) {
    for (int column = 1; column <= WindowWidth(); ++column) {
      CellAt(column, row) = CellAt(column, row + 1);
    }
  }
  for (int column = 1; column <= WindowWidth(); ++column) {
    CellAt(column, WindowHeight()) = Cell{' ', textAttr_};
  }
}

void Console::LineFeed() {
  if (cursorRow_ == WindowHeight()) {
    ScrollWindowUp();
  } else {
    ++cursorRow_;
  }
}

void Console::WriteChar(std::uint8_t character) {
  switch (character) {
    case 7:
      Bell();
      return;
    case 8:
      if (cursorColumn_ > 1) --cursorColumn_;
      return;
    case 10:
      LineFeed();
      return;
    case 13:
      cursorColumn_ = 1;
      return;
    default:
      CellAt(cursorColumn_, cursorRow_) = Cell{character, textAttr_};
      // The wrap comes at once, not with the next character: filling the bottom-right cell scrolls
      // the window.
      if (cursorColumn_ == WindowWidth()) {
        cursorColumn_ = 1;
        LineFeed();
      } else {
        ++cursorColumn_;
      }
  }
}

void Console::Write(PcText text) {
  for (char c : text.bytes()) WriteChar(static_cast<std::uint8_t>(c));
}

void Console::WriteRepeated(std::uint8_t character, int count) {
  for (int i = 0; i < count; ++i) WriteChar(character);
}

void Console::LineEnd() {
  WriteChar(13);
  WriteChar(10);
}

void Console::WriteCellInPlace(std::uint8_t character, std::uint8_t attribute) {
  CellAt(cursorColumn_, cursorRow_) = Cell{character, attribute};
}

void Console::SetCursorShape(CursorShape shape) {
  cursorShape_ = shape;
  host_.SetCursorShape(shape);
}

void Console::ShowOnHost() { host_.Show(screen_, x1_ + cursorColumn_ - 1, y1_ + cursorRow_ - 1); }

std::uint8_t Console::ReadKeyChar() {
  // Second half of a key without a character: the previous call returned 0 and kept this scan
  // code, so no new key is waited for.
  if (pendingScan_) {
    const std::uint8_t scan = *pendingScan_;
    pendingScan_.reset();
    return scan;
  }
  ShowOnHost();
  const Key key = host_.WaitKey();
  if (key.character != 0) return key.character;
  if (key.scan == 0) return 3;  // Ctrl-Break
  pendingScan_ = key.scan;
  return 0;
}

bool Console::KeyWaiting() {
  // A kept scan code counts as a waiting key, since ReadKeyChar would return it at once.
  if (pendingScan_) return true;
  ShowOnHost();
  return host_.KeyWaiting();
}

Key Console::ReadKeyRaw() {
  ShowOnHost();
  return host_.WaitKey();
}

void Console::Delay(int milliseconds) {
  ShowOnHost();
  host_.Delay(milliseconds);
}

void Console::Bell() {
  ShowOnHost();
  host_.Bell();
}

bool Console::PrintScreen() { return host_.Print(screen_); }

}  // namespace kalidrox
