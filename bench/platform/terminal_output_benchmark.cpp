// Bytes the terminal receives for the usual changes of the picture, through
// the real renderer: a cursor move (no cell may be resent), one typed
// character, and a change of every cell. The "bytes" counter is the
// figure; the time is that of drawing into a file.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/pc_text.h"
#include "platform/terminal/curses_capture.h"
#include "platform/terminal/screen_renderer.h"

namespace kalidrox {
namespace {

using testing_terminal::CursesCapture;

const char* const kTerminalTypes[] = {"xterm-256color", "xterm", "linux"};

// A data screen as the program draws one: a double frame, labels and
// blanks in the program's colours.
ScreenBuffer FramedScreen(std::uint8_t fill) {
  ScreenBuffer screen;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const bool edge = row == 1 || row == kScreenRows || column == 1 || column == kScreenColumns;
      screen.At(column, row) = Cell{edge ? U'═'_pc : fill, static_cast<std::uint8_t>(edge ? 2 : 10)};
    }
  }
  return screen;
}

class Measured {
 public:
  explicit Measured(const char* type)
      : capture_(type, kScreenRows, kScreenColumns),
        renderer_(capture_.Screen(), capture_.OutputFd(), true) {}

  std::size_t Draw(const ScreenBuffer& screen, int column, int row) {
    renderer_.Draw(screen, column, row, CursorShape::Line);
    return capture_.TakeOutput().size();
  }

 private:
  CursesCapture capture_;
  ScreenRenderer renderer_;
};

void Report(benchmark::State& state, std::size_t bytes) {
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
  state.SetLabel(kTerminalTypes[state.range(0)]);
}

void BM_CursorMove(benchmark::State& state) {
  Measured measured(kTerminalTypes[state.range(0)]);
  const ScreenBuffer screen = FramedScreen(' ');
  measured.Draw(screen, 1, 1);
  std::size_t bytes = 0;
  int step = 0;
  for (auto _ : state) {
    ++step;
    bytes += measured.Draw(screen, 2 + step % 70, 2 + step % 20);
  }
  Report(state, bytes);
}

void BM_TypedCharacter(benchmark::State& state) {
  Measured measured(kTerminalTypes[state.range(0)]);
  ScreenBuffer screen = FramedScreen(' ');
  measured.Draw(screen, 10, 5);
  std::size_t bytes = 0;
  int column = 10;
  for (auto _ : state) {
    screen.At(column, 5).character = static_cast<std::uint8_t>('0' + column % 10);
    column = column == 70 ? 10 : column + 1;
    if (column == 10) {
      for (int c = 10; c <= 70; ++c) screen.At(c, 5).character = ' ';
    }
    bytes += measured.Draw(screen, column, 5);
  }
  Report(state, bytes);
}

void BM_FullScreenChange(benchmark::State& state) {
  Measured measured(kTerminalTypes[state.range(0)]);
  const ScreenBuffer screens[2] = {FramedScreen(U'░'_pc), FramedScreen('x')};
  ScreenBuffer inverse = screens[1];
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      inverse.At(column, row) = Cell{static_cast<std::uint8_t>('a' + (column + row) % 26), 112};
    }
  }
  measured.Draw(screens[0], 1, 1);
  std::size_t bytes = 0;
  int step = 0;
  for (auto _ : state) {
    ++step;
    bytes += measured.Draw(step % 2 ? inverse : screens[0], 1, 1);
  }
  Report(state, bytes);
}

void BM_UnchangedPicture(benchmark::State& state) {
  Measured measured(kTerminalTypes[state.range(0)]);
  const ScreenBuffer screen = FramedScreen('.');
  measured.Draw(screen, 5, 5);
  std::size_t bytes = 0;
  for (auto _ : state) bytes += measured.Draw(screen, 5, 5);
  Report(state, bytes);
}

BENCHMARK(BM_CursorMove)->DenseRange(0, 2);
BENCHMARK(BM_TypedCharacter)->DenseRange(0, 2);
BENCHMARK(BM_FullScreenChange)->DenseRange(0, 2);
BENCHMARK(BM_UnchangedPicture)->DenseRange(0, 2);

}  // namespace
}  // namespace kalidrox
