/*
 * Draws pictures through the renderer for several terminal types, sizes and locales, and checks
 * what an emulator then shows. Most checks read the emulator's cells, text and cursor, since
 * different bytes can give the same picture; the cursor move test also looks at the bytes
 * themselves. Draw passes its output on to the emulator, but calls made directly on the renderer,
 * such as DrawNotice and GiveBack, need a Flush before their effect can be seen.
 */
#include "platform/terminal/screen_renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/mazovia.h"
#include "platform/pc_text.h"
#include "platform/terminal/rendered_screen.h"

namespace kalidrox {
namespace {

using support::ExpectLooksLike;
using support::ExpectSamePicture;
using support::PictureOf;
using support::RandomScreen;
using support::ShownCell;
using support::ShownCursorShape;
using support::ShownPicture;

using Rendered = support::RenderedScreen;

// Attribute a at cell (a % 64 + 1, a / 64 + 1), with a letter that varies.
ScreenBuffer AllAttributes() {
  ScreenBuffer screen;
  // The 256 attributes fill four rows of 64 cells. Attribute 158 (0x9E) lands in column 31 of row
  // 3 with the letter 'c', as 158 % 26 is 2.
  for (int a = 0; a < 256; ++a) {
    screen.At(a % 64 + 1, a / 64 + 1) =
        Cell{static_cast<std::uint8_t>('a' + a % 26), static_cast<std::uint8_t>(a)};
  }
  return screen;
}

TEST(ScreenRenderer, SixteenColoursShowEveryAttribute) {
  Rendered rendered("xterm-256color");
  // The depth comes from the terminal type. Were it another one, the expectations below would not
  // apply, so the test stops here.
  ASSERT_EQ(rendered.renderer().Depth(), ColourDepth::Sixteen);
  rendered.Draw(AllAttributes());
  for (int a = 0; a < 256; ++a) {
    SCOPED_TRACE(a);
    const ShownCell cell = rendered.shown().At(a % 64 + 1, a / 64 + 1);
    EXPECT_EQ(cell.glyph, static_cast<char32_t>('a' + a % 26));
    ExpectLooksLike(cell, static_cast<std::uint8_t>(a), ColourDepth::Sixteen);
  }
}

TEST(ScreenRenderer, EightColoursShowBrightForegroundsBold) {
  Rendered rendered("xterm");
  ASSERT_EQ(rendered.renderer().Depth(), ColourDepth::Eight);
  rendered.Draw(AllAttributes());
  for (int a = 0; a < 256; ++a) {
    SCOPED_TRACE(a);
    // Attributes 2 and 10 share foreground 2 here and differ in bold alone.
    ExpectLooksLike(rendered.shown().At(a % 64 + 1, a / 64 + 1), static_cast<std::uint8_t>(a),
                    ColourDepth::Eight);
  }
}

TEST(ScreenRenderer, WithoutColoursBackgroundsAreReverseVideo) {
  Rendered rendered("vt100");
  ASSERT_EQ(rendered.renderer().Depth(), ColourDepth::None);
  ScreenBuffer screen;
  // 112 is 0x70, black on light grey, and turns into reverse video; 10 is 2 with the bright bit 8
  // set, and turns into bold; 2 has neither and stays plain.
  screen.At(1, 1) = Cell{'I', 112};
  screen.At(2, 1) = Cell{'B', 10};
  screen.At(3, 1) = Cell{'N', 2};
  rendered.Draw(screen);
  // The terminal's padding is not sent as text.
  EXPECT_EQ(rendered.shown().RowText(1), "IBN");
  EXPECT_TRUE(rendered.shown().At(1, 1).reverse);
  EXPECT_FALSE(rendered.shown().At(1, 1).bold);
  EXPECT_TRUE(rendered.shown().At(2, 1).bold);
  EXPECT_FALSE(rendered.shown().At(3, 1).bold || rendered.shown().At(3, 1).reverse);
}

TEST(ScreenRenderer, EveryMazoviaByteShowsItsGlyphUnderUtf8) {
  Rendered rendered("xterm-256color");
  ScreenBuffer screen;
  // Bytes run on in rows of 80, so 255 ends up in column 16 of row 4. Control codes such as 0x1B
  // are included: they must arrive as glyphs and not act on the terminal.
  for (int b = 0; b < 256; ++b)
    screen.At(b % 80 + 1, b / 80 + 1).character = static_cast<std::uint8_t>(b);
  rendered.Draw(screen);
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(rendered.shown().At(b % 80 + 1, b / 80 + 1).glyph,
              MazoviaGlyph(static_cast<std::uint8_t>(b)))
        << b;
  }
}

TEST(ScreenRenderer, LastCellOfTheScreenScrollsNothing) {
  Rendered rendered("xterm-256color");
  ScreenBuffer screen;
  screen.At(1, 1).character = 'T';
  // Writing the bottom right cell can make a terminal scroll. The 'T' in row 1 would then be gone,
  // which is why it is checked along with the corner.
  screen.At(80, 25) = Cell{U'╛'_pc, 2};
  rendered.Draw(screen, 5, 10);
  EXPECT_EQ(rendered.shown().At(80, 25).glyph, U'╛');
  EXPECT_EQ(rendered.shown().At(1, 1).glyph, U'T');
  EXPECT_EQ(rendered.shown().CursorColumn(), 5);
  EXPECT_EQ(rendered.shown().CursorRow(), 10);
}

// In a locale without the PC glyphs the frames still look like frames:
// single lines from the terminal's line-drawing set, letters without marks.
TEST(ScreenRenderer, CLocaleFallsBackToLineDrawingAndAscii) {
  struct Expected {
    char32_t pc;
    char32_t shown;
  };
  const Expected table[] = {
      {U'═', U'─'}, {U'║', U'│'}, {U'╔', U'┌'}, {U'╗', U'┐'}, {U'╚', U'└'}, {U'╝', U'┘'},
      {U'╘', U'└'}, {U'╛', U'┘'}, {U'╞', U'├'}, {U'╡', U'┤'}, {U'╧', U'┴'}, {U'╤', U'┬'},
      {U'╬', U'┼'}, {U'─', U'─'}, {U'│', U'│'}, {U'▒', U'▒'}, {U'°', U'°'}, {U'≤', U'⩽'},
      {U'≥', U'⩾'}, {U'±', U'±'}, {U'ą', U'a'}, {U'Ł', U'L'}, {U'ó', U'o'}, {U'Ż', U'Z'},
      {U'ś', U's'}, {U'α', U'a'}, {U'Ω', U'O'}, {U'÷', U'/'}, {U'≈', U'~'}, {U'█', U'#'},
  };
  Rendered rendered("xterm-256color", 25, 80, "C");
  ScreenBuffer screen;
  int column = 1;
  for (const Expected& row : table) {
    // The result is dereferenced unchecked, so a glyph added to the table must exist in the code
    // page.
    screen.At(column++, 1).character = *UnicodeToMazovia(row.pc);
  }
  // Row 1 holds the table, so the bytes start in row 2 and end in row 5.
  for (int b = 0; b < 256; ++b)
    screen.At(b % 80 + 1, b / 80 + 2).character = static_cast<std::uint8_t>(b);
  rendered.Draw(screen);
  // Both passes over the table must count columns from 1 in the same order, or glyphs would be
  // compared with their neighbours.
  column = 1;
  for (const Expected& row : table) {
    EXPECT_EQ(rendered.shown().At(column++, 1).glyph, row.shown) << static_cast<int>(row.pc);
  }
  // No byte shows as a character the code page has not got in some form.
  for (int b = 0; b < 256; ++b) {
    // Accepted are the byte's own glyph, ASCII, the box-drawing range and a few further signs that
    // stand in for PC glyphs.
    const char32_t shown = rendered.shown().At(b % 80 + 1, b / 80 + 2).glyph;
    const char32_t pc = MazoviaGlyph(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(shown == pc || shown < 0x7F || (shown >= U'─' && shown <= U'╿') || shown == U'▒' ||
                shown == U'·' || shown == U'◆' || shown == U'⩽' || shown == U'⩾')
        << b;
    // '?' counts as ASCII above, so it is narrowed down here: it may stand for '?' and '¿' alone,
    // and a byte without a proper substitute fails.
    EXPECT_TRUE(shown != U'?' || pc == U'?' || pc == U'¿') << b;
  }
}

// ncurses keeps one screen working at a time, so the pictures drawn over
// one another are kept and compared afterwards.
TEST(ScreenRenderer, PictureDrawnOverAnotherEqualsItDrawnAlone) {
  for (const char* type : {"xterm-256color", "xterm"}) {
    SCOPED_TRACE(type);
    std::mt19937 random(3);
    std::vector<ScreenBuffer> screens;
    for (int round = 0; round < 4; ++round) screens.push_back(RandomScreen(random));
    std::vector<ShownPicture> incremental;
    {
      // This terminal must end with the block, before the next ones are made; the copies in
      // incremental outlive it.
      Rendered rendered(type);
      for (int round = 0; round < 4; ++round) {
        rendered.Draw(screens[round], 1 + round, 2 + round);
        incremental.push_back(PictureOf(rendered.shown()));
      }
    }
    // Round 0 is left out because it was itself drawn on a fresh terminal, with nothing under it.
    for (int round = 1; round < 4; ++round) {
      Rendered alone(type);
      alone.Draw(screens[round], 1 + round, 2 + round);
      ExpectSamePicture(incremental[round], PictureOf(alone.shown()));
    }
  }
}

// Everything the bytes print, escape sequences left out.
std::string PrintedCharacters(const std::string& bytes) {
  std::string printed;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\x1b') {
      // After ESC [ everything up to a final byte from 0x40 to 0x7E is skipped, so "\x1b[12;40Hab"
      // gives "ab". Any other escape counts as two bytes. The bounds checks let a sequence cut off
      // at the end finish quietly.
      ++i;
      if (i < bytes.size() && bytes[i] == '[') {
        while (++i < bytes.size() && !(bytes[i] >= 0x40 && bytes[i] <= 0x7E)) {
        }
      }
    } else if (static_cast<unsigned char>(bytes[i]) >= 0x20) {
      printed += bytes[i];
    }
  }
  return printed;
}

TEST(ScreenRenderer, CursorMoveResendsNoCell) {
  Rendered rendered("xterm-256color");
  std::mt19937 random(5);
  const ScreenBuffer screen = RandomScreen(random);
  rendered.Draw(screen, 1, 1);
  // The picture is the same as before and the cursor alone differs, so the bytes may hold escape
  // sequences but no text.
  const std::string bytes = rendered.Draw(screen, 40, 12);
  EXPECT_EQ(PrintedCharacters(bytes), "");
  EXPECT_EQ(rendered.shown().CursorColumn(), 40);
  EXPECT_EQ(rendered.shown().CursorRow(), 12);
}

TEST(ScreenRenderer, CursorShapes) {
  Rendered rendered("xterm-256color");
  const ScreenBuffer screen;
  rendered.Draw(screen, 3, 4, CursorShape::Block);
  EXPECT_TRUE(rendered.shown().CursorVisible());
  EXPECT_EQ(rendered.shown().CursorShape(), ShownCursorShape::Block);
  // Hidden comes between the two visible shapes, so the next drawing has to make the cursor
  // visible again as well as change its shape.
  rendered.Draw(screen, 3, 4, CursorShape::Hidden);
  EXPECT_FALSE(rendered.shown().CursorVisible());
  rendered.Draw(screen, 3, 4, CursorShape::Line);
  EXPECT_TRUE(rendered.shown().CursorVisible());
  EXPECT_EQ(rendered.shown().CursorShape(), ShownCursorShape::Underline);
  rendered.renderer().GiveBack(false);
  // GiveBack is called on the renderer itself, so its bytes reach the emulator only now.
  rendered.Flush();
  EXPECT_TRUE(rendered.shown().CursorVisible());
  EXPECT_EQ(rendered.shown().CursorShape(), ShownCursorShape::Block);  // xterm's Se
}

TEST(ScreenRenderer, RoomOfEachSize) {
  struct Case {
    int rows;
    int columns;
    PictureRoom room;
  };
  // Height and width count separately: 24 rows lose one row of the picture however wide the
  // terminal is, while 79 columns leave no room even with 25 rows.
  const Case cases[] = {
      {25, 80, PictureRoom::Whole},        {30, 100, PictureRoom::Whole},
      {24, 80, PictureRoom::AllButOneRow}, {24, 120, PictureRoom::AllButOneRow},
      {23, 80, PictureRoom::None},         {25, 79, PictureRoom::None},
      {20, 60, PictureRoom::None},
  };
  for (const Case& c : cases) {
    Rendered rendered("xterm-256color", c.rows, c.columns);
    EXPECT_EQ(rendered.renderer().Room(), c.room) << c.columns << "x" << c.rows;
  }
}

// The notice names the size needed and the size now, in Polish and in
// English, and the way out; after Esc, the question.
TEST(ScreenRenderer, TooSmallTerminalShowsTheNoticeInstead) {
  Rendered rendered("xterm-256color", 20, 60);
  rendered.renderer().DrawNotice(false);
  rendered.Flush();
  // Seven lines, one of them empty, and 13 blank rows make up the 20 rows of the terminal.
  EXPECT_EQ(rendered.shown().Text(),
            "Za małe okno terminala.\n"
            "Potrzeba 80×24 znaków, jest 60×20.\n"
            "The terminal is too small.\n"
            "It needs 80×24 characters, it has 60×20.\n"
            "\n"
            "Esc, potem T: koniec programu.\n"
            "Esc, then T: end the program.\n" +
                std::string(13, '\n'));
  EXPECT_FALSE(rendered.shown().CursorVisible());
  // The question is drawn over the first notice without clearing by the test: rows 6 and 7 change,
  // while the size in row 2 must still be there.
  rendered.renderer().DrawNotice(true);
  rendered.Flush();
  EXPECT_EQ(rendered.shown().RowText(6), "Koniec programu KALIDROX ?..(T/N)");
  EXPECT_EQ(rendered.shown().RowText(7), "End the program KALIDROX? (T/N)");
  EXPECT_EQ(rendered.shown().RowText(2), "Potrzeba 80×24 znaków, jest 60×20.");
}

TEST(ScreenRenderer, NoticeInAsciiUnderTheCLocale) {
  Rendered rendered("xterm-256color", 20, 60, "C");
  rendered.renderer().DrawNotice(false);
  rendered.Flush();
  // Letters lose their marks and '×' becomes 'x', so each character still takes one column.
  EXPECT_EQ(rendered.shown().RowText(1), "Za male okno terminala.");
  EXPECT_EQ(rendered.shown().RowText(2), "Potrzeba 80x24 znakow, jest 60x20.");
}

// A narrow terminal wraps the notice's lines and never writes its last
// cell, which would scroll its first row away.
TEST(ScreenRenderer, NoticeOnATinyTerminalKeepsItsFirstRow) {
  Rendered rendered("xterm-256color", 4, 10);
  rendered.renderer().DrawNotice(false);
  rendered.Flush();
  // Rows break after ten characters, even within a word. The fourth row would be "Potrzeba 8", but
  // the 8 falls on the last cell and is left out, and RowText-like trimming hides the blank before
  // it.
  EXPECT_EQ(rendered.shown().Text(), "Za małe ok\nno termina\nla.\nPotrzeba\n");
  EXPECT_EQ(rendered.shown().At(10, 4).glyph, U' ');
}

}  // namespace
}  // namespace kalidrox
