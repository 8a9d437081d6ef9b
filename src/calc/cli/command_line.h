#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/chart/chart_format.h"
#include "calc/run/plausibility.h"
#include "calc/run/tolerance_request.h"

namespace kalidrox {

enum class OutputFormat { Report, Csv, Json };

struct CalcOptions {
  std::string dataFile;  // "-" for standard input
  OutputFormat format = OutputFormat::Report;
  std::vector<std::string> sets;  // SYMBOL=TEXT, in the order given
  std::optional<std::string> sweep;
  bool sweepLogarithmic = false;
  std::optional<std::string> solve;  // the symbol to solve for
  std::string limit;                 // QUANTITY=VALUE, with solve
  bool sensitivity = false;
  unsigned jobs = 0;                 // 0: all cores
  std::optional<std::string> chart;  // a file for the chart, by its extension
  ChartSize chartSize;
  std::string gnuplot;               // --gnuplot, else KALIDROX_GNUPLOT; empty: on the PATH
  const char* searchPath = nullptr;  // the PATH gnuplot is looked for on
  double warnAbove = kHighestPlausibleTemperature;  // K
  // With --tolerance: SYMBOL=±VALUE[%][:normal] each, and the samples.
  std::vector<std::string> tolerances;
  long long samples = kDefaultToleranceSamples;
  bool physicsCheck = false;
};

// What the command line asks for: options to run with, or a text to print
// (help, version, a usage error) and the exit status to end with.
struct CommandLine {
  std::optional<CalcOptions> options;
  std::string output;  // for standard output
  std::string error;   // for standard error
  int exitStatus = 0;
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

}  // namespace kalidrox
