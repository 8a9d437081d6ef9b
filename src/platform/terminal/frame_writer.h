#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/cursor_shape.h"
#include "platform/screen_buffer.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/cursor_move.h"
#include "platform/terminal/glyph_table.h"
#include "platform/terminal/pen_change.h"
#include "platform/terminal/terminal_capabilities.h"

namespace kalidrox {

// Works out the bytes that bring the terminal from what it shows to the
// next picture. It keeps what the terminal shows: the cells, the pen, the
// cursor's place, visibility and shape; what it does not know it sends in
// full.
class FrameWriter {
 public:
  FrameWriter(TerminalCapabilities terminal, GlyphTable glyphs);

  const TerminalCapabilities& Terminal() const { return terminal_; }

  // The 80x25 picture in the top left corner, the cursor at (column, row)
  // of the picture in its shape. With leftOutRow (1-25), that row of the
  // picture is not shown and the rows below it move up one: a picture of
  // 24 rows.
  std::string Frame(const ScreenBuffer& screen, int cursorColumn, int cursorRow, CursorShape shape,
                    int leftOutRow = 0);
  // One character of a notice as the terminal's bytes; a line of them.
  using NoticeLine = std::vector<std::string>;
  // A blank terminal of columns x rows with the lines from its top left
  // corner, each from the start of a row and wrapped at its end, the
  // cursor hidden.
  std::string Notice(const std::vector<NoticeLine>& lines, int columns, int rows);
  // Plain attributes, the terminal's own cursor shape, the cursor visible;
  // blank: the picture cleared too. Everything is forgotten.
  std::string GiveBack(bool blank);
  // The terminal lost its picture and its state: the next frame sends all.
  void Forget();

 private:
  enum class Visibility { Hidden, Normal, VeryVisible };

  // Returns whether the terminal is blank now.
  bool StartPicture();
  // Blanks the terminal, the cursor home, where it can: returns whether it
  // could.
  bool ClearScreen();
  int EraseBlanks(const ScreenBuffer& screen, int column, int row, bool everyCell);
  void PutCell(int column, int row, Cell cell);
  void PutLastCellWithoutWrap(Cell cell);
  void MoveTo(TerminalPlace place);
  std::optional<std::string> Rewritten(int fromColumn, int toColumn, int row,
                                       std::size_t limit) const;
  void SetPen(const Pen& pen);
  void SetPlainPen();
  void SetVisibility(Visibility visibility);
  void SetCursorStyle(CursorShape shape);
  Pen PenOf(Cell cell) const;

  TerminalCapabilities terminal_;
  GlyphTable glyphs_;
  std::array<CellStyle, 256> styles_;
  bool usesLineSet_ = false;

  int rows_ = kScreenRows;  // of the picture shown
  std::optional<ScreenBuffer> shown_;
  std::optional<Pen> pen_;
  std::optional<TerminalPlace> cursor_;
  std::optional<Visibility> visibility_;
  std::optional<int> cursorStyle_;
  bool cursorStyleChanged_ = false;  // since the start: the end puts it back
  std::string out_;                  // the frame being worked out
};

}  // namespace kalidrox
