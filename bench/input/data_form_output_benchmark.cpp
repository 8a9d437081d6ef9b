// Bytes the terminal receives, through the real renderer, for the data
// form: one character typed into an entry (goal: at most 16), the
// contact switch redrawing the whole form (goal: under 400, only the
// changed cells), and the first drawing of the form. The pictures are the
// ones the field editor shows while it waits for a key. The "bytes"
// counter is the figure; the time is that of drawing into a file.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/terminal_bytes.h"
#include "input/screens/data_form.h"
#include "input/screens/field_editor.h"
#include "platform/pc_keyboard.h"
#include "platform/scripted_host.h"
#include "support/data_values.h"
#include "support/worked_example.h"

namespace kalidrox {
namespace {

using support::kTerminalTypes;
using support::MeasuredTerminal;

// The pictures at every key the editor waits for, after the given keys,
// on the form of the worked example less the entries the keys type.
std::vector<ShownScreen> EditorPictures(std::initializer_list<Key> keys) {
  ScriptedHost host;
  Console console(host);
  console.Set(AttrNormal);
  DataSet data = MakeDataSet();
  support::SetWorkedExampleTexts(data);
  data.Field(field::dA).text.clear();
  host.PushKeys(keys);
  DrawDataForm(console, data, "261222");
  try {
    EditDataSet(console, data, "261222");
  } catch (const ScriptExhausted&) {
  }
  return host.SeenAtKeyWaits();
}

std::size_t Draw(MeasuredTerminal& terminal, const ShownScreen& picture) {
  return terminal.Draw(picture.screen, picture.column, picture.row, picture.shape);
}

void Report(benchmark::State& state, std::size_t bytes) {
  support::ReportBytes(state, bytes, kTerminalTypes[state.range(0)]);
}

// From one picture to the next, again and again; only the step forward is
// counted.
void MeasureStep(benchmark::State& state, const ShownScreen& from, const ShownScreen& to) {
  MeasuredTerminal measured(kTerminalTypes[state.range(0)]);
  std::size_t bytes = 0;
  for (auto _ : state) {
    Draw(measured, from);
    bytes += Draw(measured, to);
  }
  Report(state, bytes);
}

void BM_TypedCharacter(benchmark::State& state) {
  // D 0 . 0 then 5 at dA: the picture before the 5 and after it.
  const auto waits = EditorPictures(
      {KeyOfAscii('D'), KeyOfAscii('0'), KeyOfAscii('.'), KeyOfAscii('0'), KeyOfAscii('5')});
  MeasureStep(state, waits[4], waits[5]);
}

void BM_ContactSwitch(benchmark::State& state) {
  // Up to the switch, then ENTER: the whole form drawn again without a contact.
  const auto waits = EditorPictures({keys::kUp, keys::kEnter});
  MeasureStep(state, waits[1], waits[2]);
}

void BM_FirstDrawOfTheForm(benchmark::State& state) {
  const auto waits = EditorPictures({});
  MeasuredTerminal measured(kTerminalTypes[state.range(0)]);
  std::size_t bytes = 0;
  for (auto _ : state) {
    measured.Repaint();
    bytes += Draw(measured, waits[0]);
  }
  Report(state, bytes);
}

BENCHMARK(BM_TypedCharacter)->DenseRange(0, 2);
BENCHMARK(BM_ContactSwitch)->DenseRange(0, 2);
BENCHMARK(BM_FirstDrawOfTheForm)->DenseRange(0, 2);

}  // namespace
}  // namespace kalidrox
