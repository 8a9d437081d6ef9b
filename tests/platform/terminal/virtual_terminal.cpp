/*
 * Wraps libvterm so that a test can feed it a program's output and ask what is on the screen.
 * Bytes go in through Write; cells and the cursor's position are then read from libvterm on
 * demand, while cursor visibility and shape, the alternate screen and the bell count are gathered
 * by callbacks as the bytes are parsed. Both kinds of answer therefore reflect the bytes written
 * so far. Rows and columns are 1-based outside and 0-based in libvterm, and are converted here.
 */
#include "platform/terminal/virtual_terminal.h"

#include <vterm.h>

#include "platform/utf8.h"

namespace kalidrox::support {

struct VirtualTerminal::State {
  VTerm* vterm = nullptr;
  VTermScreen* screen = nullptr;
  // libvterm keeps a pointer to this table, not a copy, so it has to live as long as the terminal.
  VTermScreenCallbacks callbacks{};
  int rows = 0;
  int columns = 0;
  bool cursorVisible = true;
  ShownCursorShape cursorShape = ShownCursorShape::Unset;
  bool altScreen = false;
  int bells = 0;
};

namespace {

ShownColour ColourOf(const VTermColor& colour, bool foreground) {
  // The default is tested first, because libvterm marks it with a flag beside the colour's kind. A
  // direct RGB colour falls through to index -1, which equals neither the default nor an indexed
  // colour.
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return {.isDefault = true};
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) return {.index = colour.indexed.idx};
  return {};
}

}  // namespace

VirtualTerminal::VirtualTerminal(int rows, int columns) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.rows = rows;
  s.columns = columns;
  s.vterm = vterm_new(rows, columns);
  vterm_set_utf8(s.vterm, 1);
  s.screen = vterm_obtain_screen(s.vterm);
  s.callbacks.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
    State& state = *static_cast<State*>(user);
    switch (prop) {
      case VTERM_PROP_CURSORVISIBLE:
        state.cursorVisible = value->boolean;
        break;
      case VTERM_PROP_ALTSCREEN:
        state.altScreen = value->boolean;
        break;
      case VTERM_PROP_CURSORSHAPE:
        state.cursorShape = value->number == VTERM_PROP_CURSORSHAPE_BLOCK ? ShownCursorShape::Block
                            : value->number == VTERM_PROP_CURSORSHAPE_UNDERLINE
                                ? ShownCursorShape::Underline
                                : ShownCursorShape::Bar;
        break;
      default:
        break;
    }
    return 1;
  };
  s.callbacks.bell = [](void* user) {
    ++static_cast<State*>(user)->bells;
    return 1;
  };
  // The callbacks get the State's own address, which stays put because it is on the heap. They are
  // set before the reset so that the properties the reset reports are recorded too.
  vterm_screen_set_callbacks(s.screen, &s.callbacks, &s);
  // Without this libvterm has no alternate screen buffer to switch to.
  vterm_screen_enable_altscreen(s.screen, 1);
  vterm_screen_reset(s.screen, 1);
}

// Frees the screen along with the terminal, while the State its callbacks point to still exists.
VirtualTerminal::~VirtualTerminal() { vterm_free(state_->vterm); }

void VirtualTerminal::Write(std::string_view bytes) {
  // The parser keeps its place between calls, so an escape sequence or UTF-8 character may be
  // split over two writes.
  vterm_input_write(state_->vterm, bytes.data(), bytes.size());
  vterm_screen_flush_damage(state_->screen);
}

void VirtualTerminal::Resize(int rows, int columns) {
  // RowText and Text loop over these copies, so they must change together with libvterm's size.
  state_->rows = rows;
  state_->columns = columns;
  vterm_set_size(state_->vterm, rows, columns);
}

std::string VirtualTerminal::TakeReplies() {
  std::string replies;
  char buffer[256];
  // Reads until nothing is left, so 300 waiting bytes come as 256 and 44, and a second call finds
  // none of them.
  while (std::size_t length = vterm_output_read(state_->vterm, buffer, sizeof buffer)) {
    replies.append(buffer, length);
  }
  return replies;
}

int VirtualTerminal::Rows() const { return state_->rows; }
int VirtualTerminal::Columns() const { return state_->columns; }

ShownCell VirtualTerminal::At(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(state_->screen, VTermPos{row - 1, column - 1}, &cell);
  ShownCell shown;
  // A cell never written holds 0 and reads as a space. Combining marks, held after the first
  // character, are dropped.
  shown.glyph = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
  shown.foreground = ColourOf(cell.fg, true);
  shown.background = ColourOf(cell.bg, false);
  shown.bold = cell.attrs.bold;
  shown.blink = cell.attrs.blink;
  shown.reverse = cell.attrs.reverse;
  return shown;
}

std::string VirtualTerminal::RowText(int row) const {
  // Trimmed as code points before encoding, so one pop removes one whole glyph.
  std::u32string glyphs;
  for (int column = 1; column <= state_->columns; ++column) glyphs += At(column, row).glyph;
  while (!glyphs.empty() && glyphs.back() == U' ') glyphs.pop_back();
  std::string text;
  for (char32_t glyph : glyphs) AppendUtf8(text, glyph);
  return text;
}

std::string VirtualTerminal::Text() const {
  std::string text;
  // An empty row still gives its line feed, so line numbers in the text match screen rows.
  for (int row = 1; row <= state_->rows; ++row) text += RowText(row) + "\n";
  return text;
}

int VirtualTerminal::CursorColumn() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(state_->vterm), &position);
  return position.col + 1;
}

int VirtualTerminal::CursorRow() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(state_->vterm), &position);
  return position.row + 1;
}

bool VirtualTerminal::CursorVisible() const { return state_->cursorVisible; }
ShownCursorShape VirtualTerminal::CursorShape() const { return state_->cursorShape; }
bool VirtualTerminal::AltScreen() const { return state_->altScreen; }
int VirtualTerminal::Bells() const { return state_->bells; }

}  // namespace kalidrox::support
