#pragma once

#include <string>
#include <vector>

#include "calc/cli/command_line.h"
#include "calc/run/physics_check.h"
#include "calc/run/sensitivity_run.h"
#include "calc/run/solve_run.h"
#include "calc/run/tolerance_run.h"

namespace kalidrox {

// What a solve or a sensitivity table gives the program to write.
struct StudyOutput {
  std::string out;                    // for standard output
  std::vector<std::string> messages;  // for standard error
  int exitStatus = 0;
};

StudyOutput SolveOutput(const SolveRun& run, OutputFormat format);

// The table is written in full even where an input's runs failed; when the
// run as given fails only the JSON document is.
StudyOutput SensitivityOutput(const SensitivityRun& run, OutputFormat format);

// The report and CSV only when the run as given was computed; CSV gives the
// samples.
StudyOutput ToleranceOutput(const ToleranceRun& run, OutputFormat format);

// The report and CSV only when both computations succeeded.
StudyOutput PhysicsCheckOutput(const PhysicsCheck& check, OutputFormat format);

}  // namespace kalidrox
