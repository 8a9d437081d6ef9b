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
    case LineGlyph::Horizontal: return WACS_HLINE;
    case LineGlyph::Vertical: return WACS_VLINE;
    case LineGlyph::TopLeft: return WACS_ULCORNER;
    case LineGlyph::TopRight: return WACS_URCORNER;
    case LineGlyph::BottomLeft: return WACS_LLCORNER;
    case LineGlyph::BottomRight: return WACS_LRCORNER;
    case LineGlyph::TeeRight: return WACS_LTEE;
    case LineGlyph::TeeLeft: return WACS_RTEE;
    case LineGlyph::TeeDown: return WACS_TTEE;
    case LineGlyph::TeeUp: return WACS_BTEE;
    case LineGlyph::Cross: return WACS_PLUS;
    case LineGlyph::CheckerBoard: return WACS_CKBOARD;
    case LineGlyph::Block: return WACS_BLOCK;
    case LineGlyph::Degree: return WACS_DEGREE;
    case LineGlyph::PlusMinus: return WACS_PLMINUS;
    case LineGlyph::LessEqual: return WACS_LEQUAL;
    case LineGlyph::GreaterEqual: return WACS_GEQUAL;
    case LineGlyph::Pi: return WACS_PI;
    case LineGlyph::Bullet: return WACS_BULLET;
    case LineGlyph::Diamond: return WACS_DIAMOND;
    case LineGlyph::ArrowLeft: return WACS_LARROW;
    case LineGlyph::ArrowRight: return WACS_RARROW;
    case LineGlyph::ArrowUp: return WACS_UARROW;
    case LineGlyph::ArrowDown: return WACS_DARROW;
    case LineGlyph::None: break;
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
  if (!has_colors() || start_color() == ERR) return ColourDepth::None;
  // Pair 0 becomes the terminal's own colours.
  use_default_colors();
  ColourDepth depth = ColourDepth::None;
  if (COLORS >= 16 && COLOR_PAIRS > CountOfColourPairs(ColourDepth::Sixteen)) {
    depth = ColourDepth::Sixteen;
  } else if (COLORS >= 8 && COLOR_PAIRS > CountOfColourPairs(ColourDepth::Eight)) {
    depth = ColourDepth::Eight;
  }
  for (int pair = 1; pair <= CountOfColourPairs(depth); ++pair) {
    const PairColours colours = ColoursOfPair(depth, pair);
    init_pair(static_cast<short>(pair), static_cast<short>(colours.foreground),
              static_cast<short>(colours.background));
  }
  return depth;
}

}  // namespace

ScreenRenderer::ScreenRenderer(SCREEN* terminal, int outputFd, bool unicodeLocale)
    : terminal_(terminal), outputFd_(outputFd), unicodeLocale_(unicodeLocale) {
  set_term(terminal_);
  // ncurses would cut a picture short when input is waiting; the program
  // reads its keys itself and wants every picture whole.
  typeahead(-1);
  depth_ = StartColours();
  setCursorStyle_ = TerminfoString("Ss");
  resetCursorStyle_ = TerminfoString("Se");
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = MazoviaGlyph(static_cast<std::uint8_t>(byte));
    Glyph& out = glyphs_[static_cast<std::size_t>(byte)];
    if (unicodeLocale_ || LocaleCanShow(glyph)) {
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

void ScreenRenderer::Draw(const ScreenBuffer& screen, int cursorColumn, int cursorRow,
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
  wmove(stdscr, cursorRow - 1, cursorColumn - 1);
  wnoutrefresh(stdscr);
  doupdate();
  const int style = shape == CursorShape::Block ? kBlockStyle : kUnderlineStyle;
  if (shape != CursorShape::Hidden && setCursorStyle_ != nullptr && styleSent_ != style) {
    // ncurses has flushed its picture, so this comes after it.
    WriteAll(outputFd_, tiparm(setCursorStyle_, style));
    styleSent_ = style;
  }
  if (shape != CursorShape::Hidden) {
    // Without DECSCUSR the terminal's "very visible" cursor is the nearest
    // to a block.
    SetVisibility(setCursorStyle_ == nullptr && shape == CursorShape::Block ? 2 : 1);
  }
}

void ScreenRenderer::SetVisibility(int visibility) {
  if (visibilitySent_ == visibility) return;
  curs_set(visibility);
  visibilitySent_ = visibility;
}

void ScreenRenderer::DrawNotice() {
  set_term(terminal_);
  ForgetPicture();
  SetVisibility(0);
  const std::u32string_view notice = kTooSmallNotice;
  if (unicodeLocale_) {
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
  visibilitySent_.reset();
  styleSent_.reset();
}

void ScreenRenderer::ForgetPicture() {
  drawn_.reset();
  wbkgdset(stdscr, ' ');
  werase(stdscr);
}

void ScreenRenderer::RestoreCursor() {
  set_term(terminal_);
  if (resetCursorStyle_ != nullptr && styleSent_) WriteAll(outputFd_, resetCursorStyle_);
  curs_set(1);
}

}  // namespace kalidrox
