// From the start of the kalidrox program in a pseudo-terminal until the
// emulator shows its title screen whole, with the cursor hidden: what a
// user waits for after typing the command. The goal is 10 ms, and at most
// 1.2 times what printf takes to write the same bytes into the same kind of
// terminal (scripts/bench-calc.sh sets the two side by side); started with
// a data file, which it reads first, at most 1.1 times the start without.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "bench/support/paired_times.h"
#include "bench/support/program_timing.h"
#include "calc/worked_example.h"
#include "platform/scripted_host.h"
#include "platform/terminal/pty_session.h"
#include "platform/terminal/shown_model.h"
#include "shell/main_cycle.h"
#include "support/temporary_directory.h"

namespace kalidrox {
namespace {

using support::CursorDifference;
using support::PictureDifference;
using support::PtySession;

// The picture the program shows while it waits for its first key.
ShownScreen FirstFrame() {
  ScriptedHost host;
  try {
    RunKalidrox(host);
  } catch (const ScriptExhausted&) {
  }
  return host.LastShown();
}

// Seconds from the start of `arguments` until the emulator shows `model`;
// nullopt when it never does.
std::optional<double> TimeToPicture(const std::vector<std::string>& arguments,
                                    const ShownScreen& model) {
  PtySession::Options options;
  options.arguments = arguments;
  const auto start = std::chrono::steady_clock::now();
  PtySession session(options);
  const bool shown = session.WaitUntil([&] {
    return PictureDifference(session.Shown(), model.screen).empty() &&
           CursorDifference(session.Shown(), model.column, model.row, model.shape).empty();
  });
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (!shown) return std::nullopt;
  return elapsed.count();
}

// The program and its reference in turn, each iteration timed by the program.
void TimeInTurns(benchmark::State& state, support::PairedTimes& times) {
  for (auto _ : state) {
    const std::optional<double> seconds = times.TakeTurn();
    if (!seconds) {
      state.SkipWithError("the title screen did not appear");
      break;
    }
    state.SetIterationTime(*seconds);
  }
  times.Report(state);
}

// KALIDROX to its title screen, and printf writing the bytes of that screen
// (as the program writes them into a terminal) doing nothing else, in turn.
void BM_TitleScreenBesidePrintf(benchmark::State& state) {
  const ShownScreen model = FirstFrame();
  const std::vector<std::string> program = {
      support::ProgramPath("KALIDROX_PROGRAM", KALIDROX_PROGRAM)};
  const std::vector<std::string> reference = {"/usr/bin/printf", "%s",
                                              support::TerminalOutput(program)};
  support::PairedTimes times([&] { return TimeToPicture(program, model); },
                             [&] { return TimeToPicture(reference, model); });
  TimeInTurns(state, times);
}
BENCHMARK(BM_TitleScreenBesidePrintf)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// KALIDROX started with the worked example's data file, and without one, in
// turn: the same title screen.
void BM_TitleScreenWithDataFileBesideWithout(benchmark::State& state) {
  const ShownScreen model = FirstFrame();
  const support::TemporaryDirectory directory;
  directory.Write("chamber.dat", support::kWorkedExample);
  const std::string path = support::ProgramPath("KALIDROX_PROGRAM", KALIDROX_PROGRAM);
  const std::vector<std::string> withFile = {path, directory.PathOf("chamber.dat")};
  const std::vector<std::string> without = {path};
  support::PairedTimes times([&] { return TimeToPicture(withFile, model); },
                             [&] { return TimeToPicture(without, model); });
  TimeInTurns(state, times);
}
BENCHMARK(BM_TitleScreenWithDataFileBesideWithout)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
}  // namespace kalidrox
