#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/read/input_problem.h"
#include "input/data_set.h"

namespace kalidrox {

// How the values of an input are spread over its tolerance.
enum class ToleranceShape {
  Uniform,  // evenly over the whole band
  Normal,   // normal with the tolerance as 3 sigma, cut off at the band's edges
};

// One input's tolerance: its value varies over nominal -+ halfWidth.
struct InputTolerance {
  int field = 0;
  double nominal = 0;
  double halfWidth = 0;
  ToleranceShape shape = ToleranceShape::Uniform;
  std::string text;  // as given, SYMBOL=...
};

// What --tolerance, --samples and --limit ask for.
struct ToleranceRequest {
  std::vector<InputTolerance> inputs;  // in the order given
  long long samples = 0;
  std::optional<double> limit;  // --limit hottest=VALUE, K
  std::string limitText;
};

inline constexpr long long kDefaultToleranceSamples = 8192;
// Samples come in this many replicates of the sequence, each with a shift of
// its own, so that the figures carry an error estimate.
inline constexpr int kToleranceReplicates = 8;
inline constexpr long long kFewestToleranceSamples = 2 * kToleranceReplicates;
inline constexpr long long kMostToleranceSamples = 100'000'000;

struct ToleranceRequestReading {
  std::optional<ToleranceRequest> request;
  std::optional<InputProblem> problem;
};

// Reads each SYMBOL=±VALUE[%][:uniform|:normal] (also +-VALUE) against the
// converted entries `data`, which passed the check. Refused: an unknown
// symbol, one given twice, eE (it changes no result), H or F without a
// contact, a tolerance that is not a number of 0 or more, and a band that
// reaches past the input's accepted range (refused rather than clipped:
// the spread would no longer be the one asked for). `limit` is empty or
// hottest=VALUE.
ToleranceRequestReading ReadToleranceRequest(const std::vector<std::string>& tolerances,
                                             long long samples, const std::string& limit,
                                             const DataSet& data);

}  // namespace kalidrox
