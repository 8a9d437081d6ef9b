// The kalidrox program's peak memory (the high-water mark of its resident
// set) over a user's first journey in a pseudo-terminal: the introduction,
// the worked example typed on the form, the drawing, the computation and
// its results, the printed copy, the data again and the return to the
// start. The goal is 8 MB. The time is that of the whole journey, typing
// included.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/terminal/pty_session.h"
#include "support/keystrokes.h"
#include "support/temporary_directory.h"

namespace kalidrox {
namespace {

using support::Join;
using support::PtySession;
using support::Strokes;
using support::Typed;

std::string BytesOf(const Strokes& strokes) {
  std::string bytes;
  for (const support::Stroke& stroke : strokes) bytes += stroke.bytes;
  return bytes;
}

bool RowHolds(PtySession& session, int row, const std::string& text) {
  return session.WaitUntil(
      [&] { return session.Shown().RowText(row).find(text) != std::string::npos; });
}

// The journey, up to the title screen at its end; false when a screen it
// waits for did not come.
bool TypeTheFirstJourney(PtySession& session) {
  const std::string title = "Cd.- klawisz:";
  const std::string menu = "╡ Dane Licz Pisz Koniec ╞";
  if (!RowHolds(session, 22, title)) return false;
  // Keys typed ahead wait for the screen that reads them, except during the
  // computation, which reads every waiting key: the results come first.
  session.Send(BytesOf(Join({{Typed('W'), Typed('x'), Typed('x'), Typed('x'), Typed('P')},
                             support::WorkedExample(),
                             {Typed('K'), Typed('L')}})));
  if (!session.WaitUntil([&] {
        return session.Shown().RowText(1).find("W Y N I K I") != std::string::npos &&
               session.Shown().RowText(25).find(menu) != std::string::npos;
      })) {
    return false;
  }
  session.Send("PDKKT");
  return RowHolds(session, 22, title);
}

void BM_PeakMemoryOverTheFirstJourney(benchmark::State& state) {
  const support::TemporaryDirectory directory;  // for the printed copy
  PtySession::Options options;
  options.arguments = {KALIDROX_PROGRAM};
  options.workingDirectory = directory.Path();
  long peak = 0;
  for (auto _ : state) {
    PtySession session(options);
    const bool journeyDone = TypeTheFirstJourney(session);
    const std::optional<long> kilobytes = session.PeakResidentKilobytes();
    if (!journeyDone || !kilobytes) {
      state.SkipWithError("the journey did not reach its end");
      break;
    }
    peak = std::max(peak, *kilobytes);
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
}

BENCHMARK(BM_PeakMemoryOverTheFirstJourney)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace kalidrox
