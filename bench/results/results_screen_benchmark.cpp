// The work menu's L on the worked example, from the key to the finished
// results screen with the menu bar under it:
// - BM_BytesFromL: bytes sent to the terminal through the real renderer
//   (the "bytes" counter). The pictures are drawn when the
//   terminal host draws them on a machine that computes a run within its
//   20 ms poll interval: before every wait, bell and delay, and at the
//   first keyboard poll after a key. With every_picture each picture the
//   console hands over is drawn, the most a slow machine could send.
// - BM_LastPassToResults: the time in the headless model from the
//   keyboard poll of the last solver pass to the finished screen: the
//   profile, the end signal, the chart, its points, the table and the bar.
//   The delays between the end beeps are virtual here.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "bench/support/terminal_bytes.h"
#include "config/screens/configuration_drawing.h"
#include "platform/pc_keyboard.h"
#include "platform/scripted_host.h"
#include "shell/work_menu.h"
#include "thermal/thermal_test_data.h"

namespace kalidrox {
namespace {

using support::kTerminalTypes;

// The data screen with the configuration as the menu waits on it, the
// worked example entered.
void PrepareMenu(ProgramState& state, ContactMode contact) {
  state.console.SetWindow(1, 1, kScreenColumns, kScreenRows);
  state.console.Set(AttrNormal);
  state.console.ClearWindow();
  state.data = support::MakeData(support::WorkedExample(), contact);
  state.runDateStamp = "261222";
  AnalyseConfiguration(state.console, state.data);
}

class RenderingHost final : public ScriptedHost {
 public:
  RenderingHost(const char* terminalType, bool everyPicture)
      : terminal_(terminalType), everyPicture_(everyPicture) {}

  // Counts from the key read by the next wait on.
  void StartCounting() {
    countFromNextKey_ = true;
    bytes_ = 0;
  }
  std::size_t Bytes() const { return bytes_; }

  void Show(const ScreenBuffer& screen, int column, int row) override {
    ScriptedHost::Show(screen, column, row);
    picture_ = screen;
    column_ = column;
    row_ = row;
    if (everyPicture_) Draw();
  }
  void SetCursorShape(CursorShape shape) override {
    ScriptedHost::SetCursorShape(shape);
    shape_ = shape;
  }
  Key WaitKey() override {
    Draw();
    polledSinceKey_ = false;
    const Key key = ScriptedHost::WaitKey();
    counting_ = countFromNextKey_;
    countFromNextKey_ = false;
    return key;
  }
  bool KeyWaiting() override {
    if (!polledSinceKey_) Draw();
    polledSinceKey_ = true;
    return ScriptedHost::KeyWaiting();
  }
  void Bell() override {
    Draw();
    ScriptedHost::Bell();
  }
  void Delay(int milliseconds) override {
    Draw();
    ScriptedHost::Delay(milliseconds);
  }

 private:
  void Draw() {
    if (!picture_) return;
    const std::size_t sent = terminal_.Draw(*picture_, column_, row_, shape_);
    if (counting_) bytes_ += sent;
    picture_.reset();
  }

  support::MeasuredTerminal terminal_;
  bool everyPicture_;
  std::optional<ScreenBuffer> picture_;  // shown, not yet drawn
  int column_ = 1, row_ = 1;
  CursorShape shape_ = CursorShape::Line;
  bool polledSinceKey_ = false;
  bool countFromNextKey_ = false;
  bool counting_ = false;
  std::size_t bytes_ = 0;
};

void BM_BytesFromL(benchmark::State& state) {
  const bool everyPicture = state.range(2) != 0;
  RenderingHost host(kTerminalTypes[state.range(0)], everyPicture);
  const ContactMode contact = state.range(1) != 0 ? ContactMode::TAK : ContactMode::NIE;
  std::size_t bytes = 0;
  for (auto _ : state) {
    Console console(host);
    ProgramState program(console);
    PrepareMenu(program, contact);
    host.PushKey(KeyOfAscii('L'));
    host.StartCounting();
    try {
      WorkMenu(program);
    } catch (const ScriptExhausted&) {
      // The menu waits again: the results screen is finished and drawn.
    }
    bytes += host.Bytes();
  }
  support::ReportBytes(state, bytes,
                       std::string(kTerminalTypes[state.range(0)]) +
                           (contact == ContactMode::TAK ? " TAK" : " NIE") +
                           (everyPicture ? " every_picture" : ""));
}

using Clock = std::chrono::steady_clock;

// Notes the time of each keyboard poll and of the wait that follows.
class TimingHost final : public ScriptedHost {
 public:
  bool KeyWaiting() override {
    lastPoll = Clock::now();
    return ScriptedHost::KeyWaiting();
  }
  Key WaitKey() override {
    finished = Clock::now();
    return ScriptedHost::WaitKey();
  }
  Clock::time_point lastPoll, finished;
};

void BM_LastPassToResults(benchmark::State& state) {
  const ContactMode contact = state.range(0) != 0 ? ContactMode::TAK : ContactMode::NIE;
  for (auto _ : state) {
    TimingHost host;
    Console console(host);
    ProgramState program(console);
    PrepareMenu(program, contact);
    host.PushKey(KeyOfAscii('L'));
    try {
      WorkMenu(program);
    } catch (const ScriptExhausted&) {
      // The menu waits again on the finished screen.
    }
    state.SetIterationTime(std::chrono::duration<double>(host.finished - host.lastPoll).count());
  }
  state.SetLabel(contact == ContactMode::TAK ? "TAK" : "NIE");
}

BENCHMARK(BM_BytesFromL)->ArgsProduct({{0, 1, 2}, {0, 1}, {0}})->Args({0, 1, 1})->Args({0, 0, 1});
BENCHMARK(BM_LastPassToResults)->DenseRange(0, 1)->UseManualTime();

}  // namespace
}  // namespace kalidrox
