/*
 * Draws through the renderer into a captured terminal and takes the size of the captured output as
 * the bytes sent.
 */
#include "bench/support/terminal_bytes.h"

namespace kalidrox::support {

// The renderer is built from the capture's screen and descriptor, so capture_ must stay declared
// before renderer_.
MeasuredTerminal::MeasuredTerminal(const char* type)
    : capture_(type, kScreenRows, kScreenColumns),
      renderer_(capture_.Screen(), capture_.OutputFd(), true) {}

std::size_t MeasuredTerminal::Draw(const ScreenBuffer& screen, int column, int row,
                                   CursorShape shape) {
  renderer_.Draw(screen, column, row, shape);
  return capture_.TakeOutput().size();
}

void ReportBytes(benchmark::State& state, std::size_t bytes, const std::string& label) {
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
  state.SetLabel(label);
}

}  // namespace kalidrox::support
