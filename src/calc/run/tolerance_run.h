#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/read/calc_input.h"
#include "calc/run/calculation.h"
#include "calc/run/tolerance_request.h"
#include "calc/run/tolerance_statistics.h"

namespace kalidrox {

// Makes the elements of a vector without setting them: the threads that
// compute the samples write each one first, each on its own pages, instead
// of one thread clearing them all beforehand.
template <typename T>
struct UnsetAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  UnsetAllocator() = default;
  template <typename U>
  explicit UnsetAllocator(const UnsetAllocator<U>&) {}
  template <typename U>
  void construct(U* place) {
    ::new (static_cast<void*>(place)) U;
  }
  template <typename U, typename... Arguments>
  void construct(U* place, Arguments&&... arguments) {
    ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
  }
};

template <typename T>
using SampleColumn = std::vector<T, UnsetAllocator<T>>;

// The samples, one entry each in the order of the sequence: the values the
// entries took, and what the run with them gave. Sample s belongs to
// replicate s % kToleranceReplicates.
struct ToleranceSamples {
  std::size_t inputs = 0;
  SampleColumn<double> values;  // `inputs` per sample, in the request's order
  SampleColumn<CalcStatus> status;
  // The temperatures of the computed samples (0 for the others): the
  // hottest (the larger of the maximum and the contact's), the maximum and
  // the contact's with a contact, the centre's without.
  SampleColumn<double> hottestTemperature;
  SampleColumn<double> maxTemperature;
  SampleColumn<double> headlineTemperature;
  // Why each sample that failed failed, by sample, in their order.
  std::vector<std::pair<std::size_t, std::string>> reasons;

  std::size_t Count() const { return status.size(); }
  double Value(std::size_t sample, std::size_t input) const {
    return values[sample * inputs + input];
  }
  std::string_view ReasonOf(std::size_t sample) const;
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
