/*
 * Gathers the moves that fit the two places and keeps the shortest. Empty candidates are skipped,
 * so an empty result means either that the cursor is there already or that no move was found.
 */
#include "platform/terminal/cursor_move.h"

namespace kalidrox {
namespace {

// The candidates stay in place (in the capabilities) while it looks.
class Shortest {
 public:
  void Consider(const std::string& bytes) {
    if (bytes.empty()) return;
    // Strictly shorter, so on a tie the candidate considered first stays.
    if (best_ == nullptr || bytes.size() < best_->size()) best_ = &bytes;
  }
  std::string Best() const { return best_ == nullptr ? std::string() : *best_; }

 private:
  const std::string* best_ = nullptr;
};

}  // namespace

std::string CursorMove(const std::optional<TerminalPlace>& from, TerminalPlace to,
                       const TerminalCapabilities& terminal) {
  if (from == to) return {};
  Shortest moves;
  // Places count from 1 but the address parameters from 0: (1,1) is sent as 0, 0.
  moves.Consider(terminal.cursorAddress.Filled(to.row - 1, to.column - 1));
  if (to == TerminalPlace{1, 1}) moves.Consider(terminal.cursorHome);
  if (from && from->row == to.row) {
    // Negative when the target lies to the left: from column 10 to 9 it is -1.
    const int right = to.column - from->column;
    moves.Consider(terminal.columnAddress.Filled(to.column - 1));
    if (right > 0) moves.Consider(terminal.cursorRight.Filled(right));
    if (right == 1) moves.Consider(terminal.cursorRightOne);
    if (right == -1) moves.Consider(terminal.cursorLeftOne);
    if (to.column == 1) moves.Consider(terminal.carriageReturn);
  }
  if (from && from->column == to.column) {
    moves.Consider(terminal.rowAddress.Filled(to.row - 1));
  }
  return moves.Best();
}

}  // namespace kalidrox
