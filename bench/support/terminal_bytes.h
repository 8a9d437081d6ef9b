#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "platform/cursor_shape.h"
#include "platform/screen_buffer.h"
#include "platform/terminal/curses_capture.h"
#include "platform/terminal/screen_renderer.h"

namespace kalidrox::support {

// The terminal types the byte benchmarks measure, chosen by the
// benchmark's first argument.
inline constexpr const char* kTerminalTypes[] = {"xterm-256color", "xterm", "linux"};

// A terminal of one type that the real renderer draws on, each drawing
// telling how many bytes it sent.
class MeasuredTerminal {
 public:
  explicit MeasuredTerminal(const char* type);

  std::size_t Draw(const ScreenBuffer& screen, int column, int row, CursorShape shape);
  void Repaint() { renderer_.Repaint(); }

 private:
  support::CursesCapture capture_;
  ScreenRenderer renderer_;
};

// The bytes of all iterations as the "bytes" counter (averaged over them)
// and the label.
void ReportBytes(benchmark::State& state, std::size_t bytes, const std::string& label);

}  // namespace kalidrox::support
