// Bytes the terminal receives for the usual changes of the picture, through
// the real renderer: a cursor move (no cell may be resent), one typed
// character, and a change of every cell. The "bytes" counter is the
// figure; the time is that of drawing into a file.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/terminal_bytes.h"
#include "platform/pc_text.h"

namespace kalidrox {
namespace {

using support::kTerminalTypes;
using support::MeasuredTerminal;

// A data screen as the program draws one: a double frame, labels and
// blanks in the program's colours.
ScreenBuffer FramedScreen(std::uint8_t fill) {
  ScreenBuffer screen;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const bool edge = row == 1 || row == kScreenRows || column == 1 || column == kScreenColumns;
      screen.At(column, row) =
          Cell{edge ? U'═'_pc : fill, static_cast<std::uint8_t>(edge ? 2 : 10)};
    }
  }
  return screen;
}

std::size_t Draw(MeasuredTerminal& terminal, const ScreenBuffer& screen, int column, int row) {
  return terminal.Draw(screen, column, row, CursorShape::Line);
}

void Report(benchmark::State& state, std::size_t bytes) {
  support::ReportBytes(state, bytes, kTerminalTypes[state.range(0)]);
}

void BM_CursorMove(benchmark::State& state) {
  MeasuredTerminal measured(kTerminalTypes[state.range(0)]);
  const ScreenBuffer screen = FramedScreen(' ');
  Draw(measured, screen, 1, 1);
  std::size_t bytes = 0;
  int step = 0;
  for (auto _ : state) {
    ++step;
    bytes += Draw(measured, screen, 2 + step % 70, 2 + step % 20);
  }
  Report(state, bytes);
}

void BM_TypedCharacter(benchmark::State& state) {
  MeasuredTerminal measured(kTerminalTypes[state.range(0)]);
  ScreenBuffer screen = FramedScreen(' ');
  Draw(measured, screen, 10, 5);
  std::size_t bytes = 0;
  int column = 10;
  for (auto _ : state) {
    screen.At(column, 5).character = static_cast<std::uint8_t>('0' + column % 10);
    column = column == 70 ? 10 : column + 1;
    if (column == 10) {
      for (int c = 10; c <= 70; ++c) screen.At(c, 5).character = ' ';
    }
    bytes += Draw(measured, screen, column, 5);
  }
  Report(state, bytes);
}

void BM_FullScreenChange(benchmark::State& state) {
  MeasuredTerminal measured(kTerminalTypes[state.range(0)]);
  const ScreenBuffer screens[2] = {FramedScreen(U'░'_pc), FramedScreen('x')};
  ScreenBuffer inverse = screens[1];
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      inverse.At(column, row) = Cell{static_cast<std::uint8_t>('a' + (column + row) % 26), 112};
    }
  }
  Draw(measured, screens[0], 1, 1);
  std::size_t bytes = 0;
  int step = 0;
  for (auto _ : state) {
    ++step;
    bytes += Draw(measured, step % 2 ? inverse : screens[0], 1, 1);
  }
  Report(state, bytes);
}

void BM_UnchangedPicture(benchmark::State& state) {
  MeasuredTerminal measured(kTerminalTypes[state.range(0)]);
  const ScreenBuffer screen = FramedScreen('.');
  Draw(measured, screen, 5, 5);
  std::size_t bytes = 0;
  for (auto _ : state) bytes += Draw(measured, screen, 5, 5);
  Report(state, bytes);
}

BENCHMARK(BM_CursorMove)->DenseRange(0, 2);
BENCHMARK(BM_TypedCharacter)->DenseRange(0, 2);
BENCHMARK(BM_FullScreenChange)->DenseRange(0, 2);
BENCHMARK(BM_UnchangedPicture)->DenseRange(0, 2);

}  // namespace
}  // namespace kalidrox
