#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/read/calc_input.h"
#include "calc/run/calculation.h"
#include "calc/run/tolerance_request.h"
#include "calc/run/tolerance_statistics.h"

namespace kalidrox {

// The samples, one entry each in the order of the sequence: the values the
// entries took, and what the run with them gave. Sample s belongs to
// replicate s % kToleranceReplicates.
struct ToleranceSamples {
  std::size_t inputs = 0;
  std::vector<double> values;  // `inputs` per sample, in the request's order
  std::vector<CalcStatus> status;
  std::vector<double> hottestTemperature;  // the larger of the maximum and the contact's
  std::vector<double> maxTemperature;
  std::vector<double> headlineTemperature;  // the contact's with a contact, the centre's without
  std::vector<std::string> reason;          // why it failed

  std::size_t Count() const { return status.size(); }
  double Value(std::size_t sample, std::size_t input) const {
    return values[sample * inputs + input];
  }
  void Resize(std::size_t count, std::size_t inputCount);
};

// The samples that failed in one way, and the reason the first of them gave.
struct ToleranceFailures {
  CalcStatus status = CalcStatus::InputError;
  long long count = 0;
  std::string firstReason;
};

struct InputVarianceShare {
  int field = 0;
  double share = 0;  // of the variance of the hottest temperature
};

struct ToleranceRun {
  ToleranceRequest request;
  ContactMode contact = ContactMode::TAK;
  Calculation nominal;  // the run with the entries as given
  ToleranceSamples samples;
  long long computed = 0;
  Spread hottest, maximum, headline;  // over the computed samples
  // With a limit: the share of the samples above it, those that ran away
  // counted above, those the entries refused left out.
  std::optional<Share> aboveLimit;
  std::vector<ToleranceFailures> failures;  // by status, most first
  std::vector<InputVarianceShare> shares;   // ranked, largest first
  // Computed, or the status of the first failure of the nominal run or a
  // sample that overflowed or did not settle.
  CalcStatus status = CalcStatus::Computed;
  std::vector<std::string> messages;
};

// Runs `request.samples` samples of the inputs with tolerances, each one
// computation by the rules of a single run, on `threads` threads; the
// results do not depend on their number. The entries must pass the check.
ToleranceRun RunTolerance(const CalcInput& input, const ToleranceRequest& request,
                          unsigned threads);

}  // namespace kalidrox
