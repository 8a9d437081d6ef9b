#include "platform/terminal/screen_renderer.h"

#include <curses.h>
#include <term.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cwchar>
#include <string>
#include <string_view>

#include "platform/mazovia.h"
#include "platform/terminal/glyph_fallback.h"

namespace kalidrox {
namespace {

// DECSCUSR styles: steady block and steady underline.
constexpr int kBlockStyle = 2;
constexpr int kUnderlineStyle = 4;

const char* TerminfoString(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
  return value;
}

const cchar_t* LineCharacter(LineGlyph line) {
  switch (line) {
    case LineGlyph::kHorizontal: return WACS_HLINE;
    case LineGlyph::kVertical: return WACS_VLINE;
    case LineGlyph::kTopLeft: return WACS_ULCORNER;
    case LineGlyph::kTopRight: return WACS_URCORNER;
    case LineGlyph::kBottomLeft: return WACS_LLCORNER;
    case LineGlyph::kBottomRight: return WACS_LRCORNER;
    case LineGlyph::kTeeRight: return WACS_LTEE;
    case LineGlyph::kTeeLeft: return WACS_RTEE;
    case LineGlyph::kTeeDown: return WACS_TTEE;
    case LineGlyph::kTeeUp: return WACS_BTEE;
    case LineGlyph::kCross: return WACS_PLUS;
    case LineGlyph::kCheckerBoard: return WACS_CKBOARD;
    case LineGlyph::kBlock: return WACS_BLOCK;
    case LineGlyph::kDegree: return WACS_DEGREE;
    case LineGlyph::kPlusMinus: return WACS_PLMINUS;
    case LineGlyph::kLessEqual: return WACS_LEQUAL;
    case LineGlyph::kGreaterEqual: return WACS_GEQUAL;
    case LineGlyph::kPi: return WACS_PI;
    case LineGlyph::kBullet: return WACS_BULLET;
    case LineGlyph::kDiamond: return WACS_DIAMOND;
    case LineGlyph::kArrowLeft: return WACS_LARROW;
    case LineGlyph::kArrowRight: return WACS_RARROW;
    case LineGlyph::kArrowUp: return WACS_UARROW;
    case LineGlyph::kArrowDown: return WACS_DARROW;
    case LineGlyph::kNone: break;
  }
  return nullptr;
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool LocaleCanShow(char32_t glyph) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state) != static_cast<std::size_t>(-1);
}

ColourDepth StartColours() {
  if (!has_colors() || start_color() == ERR) return ColourDepth::kNone;
  // Pair 0 becomes the terminal's own colours.
  use_default_colors();
  ColourDepth depth = ColourDepth::kNone;
  if (COLORS >= 16 && COLOR_PAIRS > CountOfColourPairs(ColourDepth::kSixteen)) {
    depth = ColourDepth::kSixteen;
  } else if (COLORS >= 8 && COLOR_PAIRS > CountOfColourPairs(ColourDepth::kEight)) {
    depth = ColourDepth::kEight;
  }
  for (int pair = 1; pair <= CountOfColourPairs(depth); ++pair) {
    const PairColours colours = ColoursOfPair(depth, pair);
    init_pair(static_cast<short>(pair), static_cast<short>(colours.foreground),
              static_cast<short>(colours.background));
  }
  return depth;
}

}  // namespace

ScreenRenderer::ScreenRenderer(SCREEN* terminal, int output_fd, bool unicode_locale)
    : terminal_(terminal), output_fd_(output_fd), unicode_locale_(unicode_locale) {
  set_term(terminal_);
  // ncurses would cut a picture short when input is waiting; the program
  // reads its keys itself and wants every picture whole.
  typeahead(-1);
  depth_ = StartColours();
  set_cursor_style_ = TerminfoString("Ss");
  reset_cursor_style_ = TerminfoString("Se");
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = MazoviaGlyph(static_cast<std::uint8_t>(byte));
    Glyph& out = glyphs_[static_cast<std::size_t>(byte)];
    if (unicode_locale_ || LocaleCanShow(glyph)) {
      out = {static_cast<wchar_t>(glyph), 0};
      continue;
    }
    const GlyphFallback fallback = FallbackOf(glyph);
    out = {static_cast<wchar_t>(fallback.ascii), 0};
    if (const cchar_t* line = LineCharacter(fallback.line)) {
      wchar_t characters[CCHARW_MAX + 1] = {};
      attr_t attributes = 0;
      short pair = 0;
      if (getcchar(line, characters, &attributes, &pair, nullptr) != ERR) {
        out = {characters[0], static_cast<std::uint32_t>(attributes)};
      }
    }
  }
  ForgetPicture();
}

bool ScreenRenderer::Fits() const {
  set_term(terminal_);
  return LINES >= kScreenRows && COLS >= kScreenColumns;
}

void ScreenRenderer::PutCell(int column, int row, Cell cell) {
  const Glyph& glyph = glyphs_[cell.character];
  const CellStyle style = StyleOf(cell.attribute, depth_);
  attr_t attributes = glyph.attributes;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  const wchar_t text[2] = {glyph.character, L'\0'};
  cchar_t out;
  setcchar(&out, text, attributes, static_cast<short>(style.pair), nullptr);
  // Puts the cell without moving the cursor, so the last cell of the screen
  // scrolls nothing.
  mvwadd_wchnstr(stdscr, row - 1, column - 1, &out, 1);
}

void ScreenRenderer::Draw(const ScreenBuffer& screen, int cursor_column, int cursor_row,
                          CursorShape shape) {
  set_term(terminal_);
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell cell = screen.At(column, row);
      if (!drawn_ || drawn_->At(column, row) != cell) PutCell(column, row, cell);
    }
  }
  drawn_ = screen;
  if (shape == CursorShape::Hidden) SetVisibility(0);
  wmove(stdscr, cursor_row - 1, cursor_column - 1);
  wnoutrefresh(stdscr);
  doupdate();
  const int style = shape == CursorShape::Block ? kBlockStyle : kUnderlineStyle;
  if (shape != CursorShape::Hidden && set_cursor_style_ != nullptr && style_sent_ != style) {
    // ncurses has flushed its picture, so this comes after it.
    WriteAll(output_fd_, tiparm(set_cursor_style_, style));
    style_sent_ = style;
  }
  if (shape != CursorShape::Hidden) {
    // Without DECSCUSR the terminal's "very visible" cursor is the nearest
    // to a block.
    SetVisibility(set_cursor_style_ == nullptr && shape == CursorShape::Block ? 2 : 1);
  }
}

void ScreenRenderer::SetVisibility(int visibility) {
  if (visibility_sent_ == visibility) return;
  curs_set(visibility);
  visibility_sent_ = visibility;
}

void ScreenRenderer::DrawNotice() {
  set_term(terminal_);
  ForgetPicture();
  SetVisibility(0);
  const std::u32string_view notice = kTooSmallNotice;
  if (unicode_locale_) {
    const std::wstring text(notice.begin(), notice.end());
    mvwaddwstr(stdscr, 0, 0, text.c_str());
  } else {
    mvwaddstr(stdscr, 0, 0, NearestAscii(notice).c_str());
  }
  wnoutrefresh(stdscr);
  doupdate();
}

void ScreenRenderer::Repaint() {
  set_term(terminal_);
  ForgetPicture();
  clearok(curscr, TRUE);
  visibility_sent_.reset();
  style_sent_.reset();
}

void ScreenRenderer::ForgetPicture() {
  drawn_.reset();
  wbkgdset(stdscr, ' ');
  werase(stdscr);
}

void ScreenRenderer::RestoreCursor() {
  set_term(terminal_);
  if (reset_cursor_style_ != nullptr && style_sent_) WriteAll(output_fd_, reset_cursor_style_);
  curs_set(1);
}

}  // namespace kalidrox
