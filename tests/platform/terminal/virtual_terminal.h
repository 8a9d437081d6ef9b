#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kalidrox::support {

// A colour as the emulator holds it: one of the 256 indexed colours, or
// the terminal's default.
struct ShownColour {
  bool isDefault = false;
  int index = -1;
  friend bool operator==(const ShownColour&, const ShownColour&) = default;
};

struct ShownCell {
  char32_t glyph = U' ';
  ShownColour foreground;
  ShownColour background;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

// libvterm's cursor shapes.
enum class ShownCursorShape { Unset, Block, Underline, Bar };

// An in-process terminal emulator (libvterm): bytes in, the picture the
// user would see out.
class VirtualTerminal {
 public:
  VirtualTerminal(int rows, int columns);
  ~VirtualTerminal();

  void Write(std::string_view bytes);
  void Resize(int rows, int columns);
  // What the emulator sends back (replies to queries).
  std::string TakeReplies();

  int Rows() const;
  int Columns() const;
  // 1-based column and row.
  ShownCell At(int column, int row) const;
  // One row as UTF-8, trailing blanks trimmed.
  std::string RowText(int row) const;
  // The rows as UTF-8 lines, each ended by a line feed.
  std::string Text() const;

  // 1-based.
  int CursorColumn() const;
  int CursorRow() const;
  bool CursorVisible() const;
  ShownCursorShape CursorShape() const;
  bool AltScreen() const;
  int Bells() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kalidrox::support
