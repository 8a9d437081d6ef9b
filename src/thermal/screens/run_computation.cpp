#include "thermal/screens/run_computation.h"

#include "shell/console/bottom_line.h"
#include "thermal/screens/computation_screen.h"
#include "thermal/thermal_solver.h"

namespace kalidrox {

namespace {

constexpr int kMessageMs = 1200;

void ReportComputationFailure(Console& console) {
  constexpr PcText kMessage = " Przekroczony zakres obliczeń ! "_pc;
  BottomMessage(console, kMessage, kMessageMs);
  RestoreBottomLine(console, static_cast<int>(kMessage.size()));
}

}  // namespace

bool RunComputation(Console& console, const DataSet& data, ResultSet& results,
                    std::string_view runDateStamp, std::uint8_t& rememberedKey) {
  DrawComputationScreen(console, runDateStamp);
  DrawValueBox(console);
  ComputationScreen screen(console, rememberedKey);
  const SolverReport report = SolveThermalModel(data, results, screen);
  if (report.outcome == SolverOutcome::Converged) return true;
  ReportComputationFailure(console);
  return false;
}

}  // namespace kalidrox
