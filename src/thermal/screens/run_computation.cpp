/*
 * Joins the screen to the solver: draws the frame and the box, passes the screen in as the
 * solver's observer, and answers both failing outcomes with the same message.
 */
#include "thermal/screens/run_computation.h"

#include "thermal/screens/computation_screen.h"
#include "thermal/thermal_solver.h"

namespace kalidrox {

bool RunComputation(Console& console, const DataSet& data, ResultSet& results,
                    std::string_view runDateStamp, std::uint8_t& rememberedKey) {
  DrawComputationScreen(console, runDateStamp);
  DrawValueBox(console);
  ComputationScreen screen(console, rememberedKey);
  const SolverReport report = SolveThermalModel(data, results, screen);
  if (report.outcome == SolverOutcome::Converged) return true;
  ShowComputationFailure(console);
  return false;
}

}  // namespace kalidrox
