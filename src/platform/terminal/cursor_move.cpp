#include "platform/terminal/cursor_move.h"

#include "platform/terminal/terminfo_text.h"

namespace kalidrox {
namespace {

class Shortest {
 public:
  void Consider(const std::string& bytes) {
    if (bytes.empty()) return;
    if (!best_ || bytes.size() < best_->size()) best_ = bytes;
  }
  std::string Best() const { return best_.value_or(std::string()); }

 private:
  std::optional<std::string> best_;
};

}  // namespace

std::string CursorMove(const std::optional<TerminalPlace>& from, TerminalPlace to,
                       const TerminalCapabilities& terminal) {
  if (from == to) return {};
  Shortest moves;
  moves.Consider(TerminfoFormat(terminal.cursorAddress, to.row - 1, to.column - 1));
  if (to == TerminalPlace{1, 1}) moves.Consider(terminal.cursorHome);
  if (from && from->row == to.row) {
    const int right = to.column - from->column;
    moves.Consider(TerminfoFormat(terminal.columnAddress, to.column - 1));
    if (right > 0) moves.Consider(TerminfoFormat(terminal.cursorRight, right));
    if (right == 1) moves.Consider(terminal.cursorRightOne);
    if (right == -1) moves.Consider(terminal.cursorLeftOne);
    if (to.column == 1) moves.Consider(terminal.carriageReturn);
  }
  if (from && from->column == to.column) {
    moves.Consider(TerminfoFormat(terminal.rowAddress, to.row - 1));
  }
  return moves.Best();
}

}  // namespace kalidrox
