#include "platform/terminal/frame_writer.h"

#include <algorithm>
#include <utility>

namespace kalidrox {
namespace {

// DECSCUSR styles: steady block and steady underline.
constexpr int kBlockStyle = 2;
constexpr int kUnderlineStyle = 4;

// The picture with one row left out, the rows below it moved up; the last
// row stays as it was.
ScreenBuffer WithoutRow(const ScreenBuffer& screen, int leftOutRow) {
  ScreenBuffer shown = screen;
  for (int row = leftOutRow; row < kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      shown.At(column, row) = screen.At(column, row + 1);
    }
  }
  return shown;
}

}  // namespace

FrameWriter::FrameWriter(TerminalCapabilities terminal, GlyphTable glyphs)
    : terminal_(std::move(terminal)), glyphs_(std::move(glyphs)) {
  for (int attribute = 0; attribute < 256; ++attribute) {
    styles_[static_cast<std::size_t>(attribute)] =
        StyleOf(static_cast<std::uint8_t>(attribute), terminal_.depth);
  }
  usesLineSet_ = std::any_of(glyphs_.begin(), glyphs_.end(),
                             [](const TerminalGlyph& glyph) { return glyph.lineSet; });
}

std::string FrameWriter::Frame(const ScreenBuffer& picture, int cursorColumn, int cursorRow,
                               CursorShape shape, int leftOutRow) {
  const int rows = leftOutRow == 0 ? kScreenRows : kScreenRows - 1;
  // A picture of other height: what lay below it is not known.
  if (rows != rows_) shown_.reset();
  rows_ = rows;
  const ScreenBuffer screen = leftOutRow == 0 ? picture : WithoutRow(picture, leftOutRow);
  if (leftOutRow != 0 && cursorRow > leftOutRow) --cursorRow;
  // Hidden first, so that no cursor runs over the picture being drawn.
  if (shape == CursorShape::Hidden) SetVisibility(Visibility::Hidden);
  const bool everyCell = !shown_ && !StartPicture();
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= kScreenColumns;) {
      const Cell cell = screen.At(column, row);
      if (!everyCell && shown_->At(column, row) == cell) {
        ++column;
      } else if (const int erased = EraseBlanks(screen, column, row, everyCell); erased > 0) {
        column += erased;
      } else {
        PutCell(column, row, cell);
        ++column;
      }
    }
  }
  if (shape != CursorShape::Hidden) {
    MoveTo({cursorColumn, cursorRow});
    SetCursorStyle(shape);
    // Without a settable shape the terminal's "very visible" cursor is the
    // nearest to a block.
    const bool veryVisible = terminal_.cursorStyle.empty() && shape == CursorShape::Block;
    SetVisibility(veryVisible ? Visibility::VeryVisible : Visibility::Normal);
  }
  return std::exchange(out_, {});
}

std::string FrameWriter::Notice(const std::vector<NoticeLine>& lines, int columns, int rows) {
  shown_.reset();
  SetPlainPen();
  SetVisibility(Visibility::Hidden);
  ClearScreen();
  int row = 0;
  for (const NoticeLine& line : lines) {
    ++row;
    int column = 1;
    for (const std::string& character : line) {
      if (column > columns) {
        column = 1;
        ++row;
      }
      // The last cell could scroll the terminal.
      if (row > rows || (row == rows && column == columns)) return std::exchange(out_, {});
      MoveTo({column, row});
      out_ += character;
      cursor_ = column < columns ? std::optional<TerminalPlace>({column + 1, row}) : std::nullopt;
      ++column;
    }
  }
  return std::exchange(out_, {});
}

std::string FrameWriter::GiveBack(bool blank) {
  SetPlainPen();
  if (blank) out_ += terminal_.clearScreen;
  if (cursorStyleChanged_) out_ += terminal_.ownCursorStyle;
  out_ += terminal_.showCursor;
  Forget();
  cursorStyleChanged_ = false;
  return std::exchange(out_, {});
}

void FrameWriter::Forget() {
  shown_.reset();
  pen_.reset();
  cursor_.reset();
  visibility_.reset();
  cursorStyle_.reset();
}

bool FrameWriter::StartPicture() {
  SetPlainPen();
  if (usesLineSet_) out_ += terminal_.enableLines;
  shown_.emplace();
  return ClearScreen();
}

bool FrameWriter::ClearScreen() {
  if (terminal_.clearScreen.empty()) {
    cursor_.reset();
    return false;
  }
  out_ += terminal_.clearScreen;
  cursor_ = TerminalPlace{1, 1};
  return true;
}

// A run of changed blanks erased rather than written, when that is
// shorter; returns how many cells it took (0: none). Erased cells keep the
// background in force (bce) but no video attributes.
int FrameWriter::EraseBlanks(const ScreenBuffer& screen, int column, int row, bool everyCell) {
  const Cell blank = screen.At(column, row);
  const Pen pen = PenOf(blank);
  const CellStyle& style = pen.style;
  const bool erasable = !terminal_.eraseCharacters.empty() &&
                        glyphs_[blank.character].bytes == " " && !style.bold && !style.blink &&
                        !style.reverse && !pen.lineSet &&
                        (terminal_.backgroundErase || style.background == kOwnColour);
  if (!erasable) return 0;
  int length = 0;
  for (int c = column; c <= kScreenColumns && screen.At(c, row) == blank; ++c) {
    if (everyCell || shown_->At(c, row) != blank) length = c - column + 1;
  }
  const std::string& erase = terminal_.eraseCharacters.Filled(length);
  if (erase.size() >= static_cast<std::size_t>(length)) return 0;
  // Written, the blanks would leave the cursor after them.
  const std::size_t hop =
      column + length > kScreenColumns
          ? 0
          : CursorMove(TerminalPlace{column, row}, {column + length, row}, terminal_).size();
  if (erase.size() + hop >= static_cast<std::size_t>(length)) return 0;
  MoveTo({column, row});
  SetPen(pen);
  out_ += erase;
  for (int c = column; c < column + length; ++c) shown_->At(c, row) = blank;
  return length;
}

void FrameWriter::PutCell(int column, int row, Cell cell) {
  if (column == kScreenColumns && row == rows_ && terminal_.autoMargins && !terminal_.lateWrap) {
    PutLastCellWithoutWrap(cell);
    return;
  }
  MoveTo({column, row});
  SetPen(PenOf(cell));
  out_ += glyphs_[cell.character].bytes;
  shown_->At(column, row) = cell;
  // After the last column the terminal's cursor may stand there, at the
  // next row, or wait to wrap with the next character: never relied upon.
  cursor_ =
      column < kScreenColumns ? std::optional<TerminalPlace>({column + 1, row}) : std::nullopt;
}

// The terminal wraps, and would scroll, as soon as the last cell is
// written: either the automatic margin goes off for it, or the cell is
// written one column earlier and pushed into place by inserting the one
// before it.
void FrameWriter::PutLastCellWithoutWrap(Cell cell) {
  const TerminalPlace last{kScreenColumns, rows_};
  const TerminalPlace before{kScreenColumns - 1, rows_};
  if (!terminal_.autoMarginsOff.empty() && !terminal_.autoMarginsOn.empty()) {
    MoveTo(last);
    SetPen(PenOf(cell));
    out_ += terminal_.autoMarginsOff + glyphs_[cell.character].bytes + terminal_.autoMarginsOn;
  } else {
    const bool insertMode = !terminal_.enterInsert.empty() && !terminal_.exitInsert.empty();
    const std::string insert = !terminal_.insertCharacter.empty()
                                   ? terminal_.insertCharacter
                                   : terminal_.insertCharacters.Filled(1);
    if (!insertMode && insert.empty()) return;  // left as it is rather than scroll
    MoveTo(before);
    SetPen(PenOf(cell));
    out_ += glyphs_[cell.character].bytes;
    cursor_ = last;
    MoveTo(before);
    const Cell pushed = shown_->At(before.column, before.row);
    SetPen(PenOf(pushed));
    const std::string& glyph = glyphs_[pushed.character].bytes;
    out_ += insertMode ? terminal_.enterInsert + glyph + terminal_.exitInsert : insert + glyph;
  }
  shown_->At(last.column, last.row) = cell;
  cursor_.reset();
}

void FrameWriter::MoveTo(TerminalPlace place) {
  if (cursor_ == place) return;
  if (!terminal_.moveInAttributes && pen_ != Pen{}) SetPlainPen();
  std::string move = CursorMove(cursor_, place, terminal_);
  if (cursor_ && cursor_->row == place.row && cursor_->column < place.column) {
    // Writing the cells between again may be shorter than any move.
    if (std::optional<std::string> again =
            Rewritten(cursor_->column, place.column, place.row, move.size())) {
      move = *again;
    }
  }
  out_ += move;
  cursor_ = place;
}

// The cells from fromColumn up to toColumn as the terminal shows them, if
// the pen in force shows them all and they take fewer than limit bytes.
std::optional<std::string> FrameWriter::Rewritten(int fromColumn, int toColumn, int row,
                                                  std::size_t limit) const {
  if (!shown_ || !pen_) return std::nullopt;
  std::string bytes;
  for (int column = fromColumn; column < toColumn; ++column) {
    const Cell cell = shown_->At(column, row);
    if (PenOf(cell) != *pen_) return std::nullopt;
    bytes += glyphs_[cell.character].bytes;
    if (bytes.size() >= limit) return std::nullopt;
  }
  return bytes;
}

void FrameWriter::SetPen(const Pen& pen) {
  out_ += PenChange(pen_, pen, terminal_);
  pen_ = pen;
}

void FrameWriter::SetPlainPen() {
  out_ += PlainPen(pen_, terminal_);
  pen_ = Pen{};
}

void FrameWriter::SetVisibility(Visibility visibility) {
  if (visibility_ == visibility) return;
  switch (visibility) {
    case Visibility::Hidden:
      out_ += terminal_.hideCursor;
      break;
    case Visibility::Normal:
      out_ += terminal_.showCursor;
      break;
    case Visibility::VeryVisible:
      out_ +=
          terminal_.veryVisibleCursor.empty() ? terminal_.showCursor : terminal_.veryVisibleCursor;
      break;
  }
  visibility_ = visibility;
}

void FrameWriter::SetCursorStyle(CursorShape shape) {
  if (terminal_.cursorStyle.empty()) return;
  const int style = shape == CursorShape::Block ? kBlockStyle : kUnderlineStyle;
  if (cursorStyle_ == style) return;
  out_ += terminal_.cursorStyle.Filled(style);
  cursorStyle_ = style;
  cursorStyleChanged_ = true;
}

Pen FrameWriter::PenOf(Cell cell) const {
  return {styles_[cell.attribute], glyphs_[cell.character].lineSet};
}

}  // namespace kalidrox
