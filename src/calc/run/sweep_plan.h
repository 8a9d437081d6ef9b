#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/read/input_problem.h"
#include "format/number_forms.h"

namespace kalidrox {

inline constexpr long long kMaxSweepCount = 100'000'000;

// SYMBOL=FROM:TO:N: N values from FROM to TO, evenly or logarithmically
// spaced, both ends included.
struct SweepPlan {
  int field = 0;
  std::string option;  // the option as given, for messages
  double from = 0;
  double to = 0;
  long long count = 0;
  bool logarithmic = false;
};

struct SweepPlanReading {
  std::optional<SweepPlan> plan;
  std::optional<InputProblem> problem;
};

// Reads the argument of --sweep (or of --sweep-log when `logarithmic`).
// FROM and TO are read by the rule of the entries; N lies in
// 1..kMaxSweepCount; a logarithmic sweep needs positive ends.
SweepPlanReading ReadSweepPlan(std::string_view argument, bool logarithmic);

// Value `index` (0 .. count - 1) of the sweep, the ends exactly.
double SweepValue(const SweepPlan& plan, long long index);

// An entry text held in place: the rows of a sweep need no string of
// their own for it.
class EntryText {
 public:
  std::string_view View() const { return {chars_.data(), size_}; }
  // Whether it is the shortest text that reads back to the value it was
  // made for, as the number formats write that value.
  bool IsShortest() const { return shortest_; }
  // Whether, made with fewer digits than that value needs, it is the
  // shortest text of the value it reads as itself, when that is a normal
  // double (NumberForms::General::shortestOfItsOwnValue).
  bool IsShortestOfItsOwnValue() const { return shortestOfItsOwnValue_; }
  friend bool operator==(const EntryText& text, std::string_view other) {
    return text.View() == other;
  }

 private:
  friend EntryText EntryTextOf(double value);
  std::array<char, kNumberFormRoom> chars_{};  // room for the longest form tried on the way
  std::size_t size_ = 0;
  bool shortest_ = false;
  bool shortestOfItsOwnValue_ = false;
};

// The text an entry would be given for `value`: its shortest round-trip
// form, or, where that is longer than an entry may be, the nearest value
// with fewer digits that fits.
EntryText EntryTextOf(double value);

// The same as a string.
std::string EntryTextFor(double value);

// The entry text of value `index` of the sweep.
EntryText SweepText(const SweepPlan& plan, long long index);

}  // namespace kalidrox
