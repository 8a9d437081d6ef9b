// From the start of the kalidrox program in a pseudo-terminal until the
// emulator shows its title screen whole, with the cursor hidden: what a
// user waits for after typing the command. The goal is 10 ms, and at most
// 1.2 times what printf takes to write the same bytes into the same kind of
// terminal (scripts/bench-calc.sh sets the two side by side).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/support/program_timing.h"
#include "platform/scripted_host.h"
#include "platform/terminal/pty_session.h"
#include "platform/terminal/shown_model.h"
#include "shell/main_cycle.h"

namespace kalidrox {
namespace {

using testing_terminal::CursorDifference;
using testing_terminal::PictureDifference;
using testing_terminal::PtySession;

// The picture the program shows while it waits for its first key.
ShownScreen FirstFrame() {
  ScriptedHost host;
  try {
    RunKalidrox(host);
  } catch (const ScriptExhausted&) {
  }
  return host.LastShown();
}

// Times `arguments` from their start until the emulator shows the title
// screen as the headless model does.
void TimeToTitleScreen(benchmark::State& state, const std::vector<std::string>& arguments) {
  const ShownScreen model = FirstFrame();
  PtySession::Options options;
  options.arguments = arguments;
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    PtySession session(options);
    const bool shown = session.WaitUntil([&] {
      return PictureDifference(session.Shown(), model.screen).empty() &&
             CursorDifference(session.Shown(), model.column, model.row, model.shape).empty();
    });
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!shown) {
      state.SkipWithError("the title screen did not appear");
      break;
    }
    state.SetIterationTime(elapsed.count());
    slowest = std::max(slowest, elapsed.count());
  }
  state.counters["slowest_ms"] = slowest * 1000;
}

void BM_StartToTitleScreen(benchmark::State& state) {
  TimeToTitleScreen(state, {KALIDROX_PROGRAM});
}

// The bytes of the title screen, as the program writes them into a
// terminal, written by a program that does nothing else.
void BM_PrintfOfTheTitleScreen(benchmark::State& state) {
  static const std::string bytes = bench::TerminalOutput({KALIDROX_PROGRAM});
  TimeToTitleScreen(state, {"/usr/bin/printf", "%s", bytes});
}

BENCHMARK(BM_StartToTitleScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(5);
BENCHMARK(BM_PrintfOfTheTitleScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(5);

}  // namespace
}  // namespace kalidrox
