// The renderer from one frame to the next: what it keeps of the terminal's
// state and where it must not rely on it. Drawn into an emulator and
// compared by effect.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include "platform/pc_text.h"
#include "platform/terminal/curses_capture.h"
#include "platform/terminal/probe_picture.h"
#include "platform/terminal/rendered_screen.h"
#include "platform/terminal/screen_renderer.h"

namespace kalidrox::support {
namespace {

TEST(ScreenRendererFrames, AttributesInForceCarryOverToTheNextFrame) {
  struct Change {
    std::uint8_t before;
    std::uint8_t after;
  };
  const Change changes[] = {
      {2, 2},   {2, 10}, {10, 2}, {138, 2},     {130, 138},   {112, 2},
      {2, 112}, {7, 2},  {2, 7},  {0x1F, 0x70}, {0x9E, 0x9E},
  };
  for (const char* type : {"xterm-256color", "xterm"}) {
    for (const Change& change : changes) {
      SCOPED_TRACE(std::string(type) + " " + std::to_string(change.before) + " then " +
                   std::to_string(change.after));
      RenderedScreen rendered(type);
      ScreenBuffer screen;
      screen.At(10, 5) = {'a', change.before};
      rendered.Draw(screen, 11, 5);
      // Typed where the cursor stands, as on the data form.
      screen.At(11, 5) = {'b', change.after};
      const std::string bytes = rendered.Draw(screen, 12, 5);
      const ColourDepth depth = rendered.renderer().Depth();
      ExpectLooksLike(rendered.shown().At(10, 5), change.before, depth);
      ExpectLooksLike(rendered.shown().At(11, 5), change.after, depth);
      if (change.before == change.after) {
        EXPECT_EQ(bytes, "b");
      }
    }
  }
}

// Runs of blanks keep their colours and attributes, however they are sent.
TEST(ScreenRendererFrames, RunsOfBlanksKeepTheirLook) {
  const std::uint8_t attributes[] = {2, 7, 0x70, 0x82, 0x0A, 0x1E, 0xF0};
  for (const char* type : {"xterm-256color", "xterm"}) {
    SCOPED_TRACE(type);
    RenderedScreen rendered(type);
    ScreenBuffer screen;
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) screen.At(column, row) = {'x', 0x1F};
    }
    rendered.Draw(screen);
    int row = 1;
    for (const std::uint8_t attribute : attributes) {
      for (int column = 11; column <= 70; ++column) screen.At(column, row) = {' ', attribute};
      for (int column = 41; column <= 80; ++column) screen.At(column, row + 1) = {' ', attribute};
      row += 2;
    }
    rendered.Draw(screen);
    for (row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
        const Cell cell = screen.At(column, row);
        EXPECT_EQ(rendered.shown().At(column, row).glyph, static_cast<char32_t>(cell.character));
        ExpectLooksLike(rendered.shown().At(column, row), cell.attribute,
                        rendered.renderer().Depth());
      }
    }
  }
}

// Whatever a terminal does once its last column is written (wait to wrap
// with the next character, or stay there), the next cells land where they
// belong.
TEST(ScreenRendererFrames, CellsAfterTheLastColumnLandWhereTheyBelong) {
  for (const bool wraps : {true, false}) {
    SCOPED_TRACE(wraps ? "wraps" : "stays");
    RenderedScreen rendered("xterm-256color");
    rendered.Flush();
    if (!wraps) rendered.Scribble("\x1b[?7l");
    ScreenBuffer screen;
    for (int column = 78; column <= 80; ++column) {
      screen.At(column, 3) = {'x', 2};
      screen.At(column, 4) = {'x', 2};
    }
    screen.At(1, 4) = screen.At(2, 4) = {'y', 2};
    screen.At(1, 5) = {'z', 10};
    rendered.Draw(screen, 80, 3);
    EXPECT_EQ(rendered.shown().RowText(3), std::string(77, ' ') + "xxx");
    EXPECT_EQ(rendered.shown().RowText(4), "yy" + std::string(75, ' ') + "xxx");
    EXPECT_EQ(rendered.shown().RowText(5), "z");
    EXPECT_EQ(rendered.shown().CursorColumn(), 80);
    EXPECT_EQ(rendered.shown().CursorRow(), 3);
    // The last column written, and then a short move left of where the
    // cursor would be, had the terminal not stopped at the edge.
    for (const int cursorColumn : {80, 79, 78}) {
      screen.At(80, 6).character = static_cast<std::uint8_t>('a' + cursorColumn % 26);
      rendered.Draw(screen, cursorColumn, 6);
      EXPECT_EQ(rendered.shown().CursorColumn(), cursorColumn);
      EXPECT_EQ(rendered.shown().CursorRow(), 6);
    }
  }
}

// A terminal without colours that erases characters (vt220) has no
// reverse video in erased cells: runs of inverse blanks are written. (The
// emulator keeps reverse video in erased cells, so the bytes say it.)
TEST(ScreenRendererFrames, InverseBlanksWithoutColoursStayInverse) {
  RenderedScreen rendered("vt220");
  ASSERT_EQ(rendered.renderer().Depth(), ColourDepth::None);
  ScreenBuffer screen;
  for (int column = 1; column <= kScreenColumns; ++column) {
    screen.At(column, 3) = screen.At(column, 4) = {'x', 2};
  }
  rendered.Draw(screen);
  for (int column = 11; column <= 70; ++column) screen.At(column, 3) = {' ', 0x70};
  for (int column = 41; column <= 80; ++column) screen.At(column, 4) = {' ', 0x70};
  const std::string bytes = rendered.Draw(screen, 1, 10);
  EXPECT_FALSE(std::regex_search(bytes, std::regex("\x1b\\[[0-9]+X"))) << "erased";
  for (int row = 3; row <= 4; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
      const bool inverse = screen.At(column, row).attribute == 0x70;
      EXPECT_EQ(rendered.shown().At(column, row).glyph, inverse ? U' ' : U'x');
      EXPECT_EQ(rendered.shown().At(column, row).reverse, inverse);
    }
  }
}

// One row short of the picture: row 1 is left out, or row 2 while the
// cursor stands on row 1; the bottom line is always the terminal's last
// row, its last cell written without scrolling.
TEST(ScreenRendererFrames, TerminalOneRowShortLeavesOutOneRow) {
  ScreenBuffer screen;
  for (int row = 1; row <= kScreenRows; ++row) {
    PutText(screen, row, "row " + std::to_string(row), 2);
  }
  screen.At(80, 25) = {'Z', 2};
  struct Case {
    int cursorRow;
    int leftOut;
    int shownCursorRow;
  };
  const Case cases[] = {{5, 1, 4}, {1, 2, 1}, {2, 1, 1}, {25, 1, 24}, {3, 1, 2}};
  RenderedScreen rendered("xterm-256color", 24, 80);
  // One terminal through every case: each frame from the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE("cursor on row " + std::to_string(c.cursorRow));
    rendered.Draw(screen, 7, c.cursorRow, CursorShape::Block);
    const VirtualTerminal& shown = rendered.shown();
    for (int row = 1; row <= 24; ++row) {
      const int pictureRow = row < c.leftOut ? row : row + 1;
      const std::string text = "row " + std::to_string(pictureRow);
      EXPECT_EQ(shown.RowText(row),
                pictureRow == 25 ? text + std::string(80 - text.size() - 1, ' ') + "Z" : text)
          << row;
    }
    EXPECT_EQ(shown.CursorColumn(), 7);
    EXPECT_EQ(shown.CursorRow(), c.shownCursorRow);
  }
}

// Terminal types of our own, compiled with tic into a directory that
// ncurses is sent to.
class OwnTerminalTypes {
 public:
  explicit OwnTerminalTypes(const std::string& source) {
    char pattern[] = "/tmp/kalidrox-terminfo-XXXXXX";
    directory_ = mkdtemp(pattern);
    const std::string file = directory_ + "/types.src";
    std::ofstream(file) << source;
    const std::string command = "tic -x -o " + directory_ + " " + file;
    compiled_ = std::system(command.c_str()) == 0;
    setenv("TERMINFO", directory_.c_str(), 1);
  }
  ~OwnTerminalTypes() {
    unsetenv("TERMINFO");
    std::filesystem::remove_all(directory_);
  }
  bool Compiled() const { return compiled_; }

 private:
  std::string directory_;
  bool compiled_ = false;
};

// xterm that wraps as soon as its last column is written, with fewer and
// fewer ways to write the last cell of the screen.
constexpr char kWrappingAtOnce[] =
    "kalidrox-wrap|wraps after the last column at once,\n"
    "\txenl@, use=xterm-256color,\n"
    "kalidrox-wrap-insert|automatic margins always on,\n"
    "\trmam@, smam@, use=kalidrox-wrap,\n"
    "kalidrox-wrap-ich|no insert mode,\n"
    "\tsmir@, rmir@, use=kalidrox-wrap-insert,\n"
    "kalidrox-wrap-bare|no way to insert,\n"
    "\tich@, ich1@, use=kalidrox-wrap-ich,\n";

// There the last cell is written with the margin off, or one column early
// and pushed into place by inserting the cell before it; with neither it is
// left out rather than scroll the picture. The terminal keeps its usual
// modes afterwards.
TEST(ScreenRendererFrames, LastCellOnTerminalsThatWrapAtOnce) {
  OwnTerminalTypes types(kWrappingAtOnce);
  ASSERT_TRUE(types.Compiled());
  struct Case {
    const char* type;
    bool written;
  };
  const Case cases[] = {{"kalidrox-wrap", true},
                        {"kalidrox-wrap-insert", true},
                        {"kalidrox-wrap-ich", true},
                        {"kalidrox-wrap-bare", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    RenderedScreen rendered(c.type);
    ScreenBuffer screen;
    screen.At(1, 1) = {'T', 2};
    screen.At(78, 25) = {'-', 2};
    screen.At(79, 25) = {'a', 0x1E};
    screen.At(80, 25) = {U'╛'_pc, 2};
    rendered.Draw(screen, 5, 10);
    const VirtualTerminal& shown = rendered.shown();
    EXPECT_EQ(shown.RowText(1), "T");
    EXPECT_EQ(shown.RowText(25), std::string(77, ' ') + (c.written ? "-a╛" : "-a"));
    ExpectLooksLike(shown.At(79, 25), 0x1E, ColourDepth::Sixteen);
    if (c.written) ExpectLooksLike(shown.At(80, 25), 2, ColourDepth::Sixteen);
    EXPECT_EQ(shown.CursorColumn(), 5);
    EXPECT_EQ(shown.CursorRow(), 10);
    // Automatic margins on and insert mode off again.
    rendered.Scribble("\x1b[2;79Hpqr\x1b[2;79Hs");
    EXPECT_EQ(shown.RowText(2), std::string(78, ' ') + "sq");
    EXPECT_EQ(shown.RowText(3), "r");
  }
}

// After a repaint the terminal is taken for unknown: whatever another
// program left on it and in force, the next frame shows the picture alone.
TEST(ScreenRendererFrames, FrameAfterARepaintShowsThePictureWhole) {
  std::mt19937 random(7);
  const ScreenBuffer screen = RandomScreen(random);
  ShownPicture alone;
  {
    RenderedScreen rendered("xterm-256color");
    rendered.Draw(screen, 7, 8);
    alone = PictureOf(rendered.shown());
  }
  RenderedScreen rendered("xterm-256color");
  rendered.Draw(screen, 7, 8, CursorShape::Block);
  rendered.renderer().Repaint();
  rendered.Scribble("\x1b[H\x1b[2J\x1b[5;1;31;44mrubbish\x1b(0\x1b[?25l\x1b[20;30H");
  rendered.Draw(screen, 7, 8);
  ExpectSamePicture(PictureOf(rendered.shown()), alone);
  EXPECT_TRUE(rendered.shown().CursorVisible());
  EXPECT_EQ(rendered.shown().CursorShape(), ShownCursorShape::Underline);
}

// A terminal that cannot switch to its line-drawing set (its acsc mapping
// of no use) shows the PC's lines and blocks as the ASCII characters they
// resemble, in the C locale.
TEST(ScreenRendererFrames, AsciiInsteadOfLinesWithoutALineSet) {
  OwnTerminalTypes types(
      "kalidrox-nolines|no line-drawing set,\n"
      "\tsmacs@, rmacs@, enacs@, use=xterm-256color,\n");
  ASSERT_TRUE(types.Compiled());
  RenderedScreen rendered("kalidrox-nolines", 25, 80, "C");
  ScreenBuffer screen;
  PutText(screen, 1, "╔═╗║█░■°ą", 2);
  rendered.Draw(screen, 1, 3);
  EXPECT_EQ(rendered.shown().RowText(1), "+=+|###oa");
}

// In the C locale the letters after a line glyph are letters again: within
// a frame, in the next one, and after a repaint even when another program
// left the line set on or chose other character sets.
TEST(ScreenRendererFrames, LineSetGoesOffForTheLettersAfterIt) {
  struct Case {
    const char* type;
    const char* leftBehind;
  };
  const Case cases[] = {{"xterm-256color", "\x1b(0"}, {"linux", "\x1b)B\x0e"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    RenderedScreen rendered(c.type, 25, 80, "C");
    ScreenBuffer screen;
    screen.At(5, 1).character = U'═'_pc;
    screen.At(6, 1).character = 'q';
    rendered.Draw(screen, 7, 1);
    screen.At(7, 1).character = 'x';
    screen.At(1, 2).character = U'║'_pc;
    screen.At(2, 2).character = 'j';
    for (int round = 0; round < 2; ++round) {
      rendered.Draw(screen, 3, 2);
      EXPECT_EQ(rendered.shown().RowText(1), "    ─qx");
      EXPECT_EQ(rendered.shown().RowText(2), "│j");
      rendered.renderer().Repaint();
      rendered.Scribble(c.leftBehind);
    }
  }
}

// The program gives the terminal back as a shell expects it: plain
// attributes, the cursor visible, the picture gone.
TEST(ScreenRendererFrames, GivingBackLeavesPlainAttributes) {
  RenderedScreen rendered("linux");
  ScreenBuffer screen;
  screen.At(1, 1) = {'a', 2};
  screen.At(30, 12) = {'b', 0x9E};
  rendered.Draw(screen, 1, 1, CursorShape::Hidden);
  rendered.renderer().GiveBack(true);
  rendered.Flush();
  rendered.Scribble("x");
  const VirtualTerminal& shown = rendered.shown();
  EXPECT_EQ(shown.Text(), std::string(24, '\n') + "x\n");
  const ShownCell typed = shown.At(1, 25);
  EXPECT_TRUE(typed.foreground.isDefault && typed.background.isDefault);
  EXPECT_FALSE(typed.bold || typed.blink || typed.reverse);
  EXPECT_TRUE(shown.CursorVisible());
}

// The notice stands alone in plain attributes, whatever was shown before.
TEST(ScreenRendererFrames, NoticeStandsAloneInPlainAttributes) {
  RenderedScreen rendered("xterm-256color");
  ScreenBuffer screen;
  for (int column = 1; column <= kScreenColumns; ++column) screen.At(column, 1) = {'#', 0xCE};
  screen.At(1, 2) = {'#', 0xCE};
  rendered.Draw(screen, 2, 2);
  rendered.renderer().DrawNotice(false);
  rendered.Flush();
  const VirtualTerminal& shown = rendered.shown();
  EXPECT_EQ(shown.RowText(1), "Za małe okno terminala.");
  EXPECT_EQ(shown.RowText(2), "Potrzeba 80×24 znaków, jest 80×25.");
  EXPECT_EQ(shown.RowText(8), "");
  const ShownCell first = shown.At(1, 1);
  EXPECT_TRUE(first.foreground.isDefault && first.background.isDefault);
  EXPECT_FALSE(first.bold || first.blink || first.reverse);
  EXPECT_FALSE(shown.CursorVisible());
}

// A terminal that another program left non-blocking takes a frame larger
// than it holds at once whole, only later.
TEST(ScreenRendererFrames, FrameReachesASlowNonBlockingTerminalWhole) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  fcntl(pipeEnds[1], F_SETPIPE_SZ, 4096);
  fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
  std::string received;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    char buffer[512];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
      received.append(buffer, static_cast<std::size_t>(count));
    }
  });
  ScreenBuffer screen;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      screen.At(column, row) = {U'╬'_pc, static_cast<std::uint8_t>(column + row)};
    }
  }
  {
    CursesCapture capture("xterm-256color", kScreenRows, kScreenColumns);
    ScreenRenderer renderer(capture.Screen(), pipeEnds[1], true);
    renderer.Draw(screen, 1, 1, CursorShape::Line);
  }
  close(pipeEnds[1]);
  reader.join();
  close(pipeEnds[0]);
  VirtualTerminal shown(kScreenRows, kScreenColumns);
  shown.Write(received);
  std::string whole;
  for (int column = 1; column <= kScreenColumns; ++column) whole += "╬";
  for (int row = 1; row <= kScreenRows; ++row) EXPECT_EQ(shown.RowText(row), whole) << row;
}

}  // namespace
}  // namespace kalidrox::support
