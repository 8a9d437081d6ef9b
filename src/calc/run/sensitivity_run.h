#pragma once

#include <string>
#include <vector>

#include "calc/read/calc_input.h"
#include "calc/run/calculation.h"
#include "calc/run/sensitivity.h"

namespace kalidrox {

// The sensitivity of a run's temperatures to each input that takes part.
struct SensitivityRun {
  Calculation base;                      // the run with the entries as given
  std::vector<InputSensitivity> inputs;  // ranked; empty when the base failed
  // Computed, or how the first failed run failed (the base's or a changed
  // input's); the messages say why each failed.
  CalcStatus status = CalcStatus::Computed;
  std::vector<std::string> messages;
  int computations = 0;
};

// Runs the entries as given, then each input that takes part changed by a
// small step to either side; the entries must pass the check.
SensitivityRun RunSensitivity(const CalcInput& input);

}  // namespace kalidrox
