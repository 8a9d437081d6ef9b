#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/read/input_problem.h"
#include "input/data_set.h"

namespace kalidrox {

// Where an entry came from, for messages: a line of the data file or an
// option on the command line.
struct EntryOrigin {
  std::string file;    // the data file's name as given, for its lines
  int line = 0;        // 1-based line of the data file, 0 for none
  std::string option;  // "--set dA=0.05", or empty

  bool IsGiven() const { return line > 0 || !option.empty(); }
  // "data.txt:4", as editors jump to it, "--set dA=0.05"; empty when not
  // given.
  std::string Describe() const;
};

// The model computes any temperature its formulas give; above this one no
// metal a current path is made of is solid any more (tungsten melts at
// 3695 K), so such a result describes no design. --warn-above sets another
// level.
inline constexpr double kHighestPlausibleTemperature = 3700;  // K

// The entries of one calculation before the check: the data set's texts and
// contact switch, and where each came from; and the level above which a
// result is computed with a warning.
struct CalcInput {
  DataSet data = MakeDataSet();
  std::array<EntryOrigin, kFieldCount> origins{};
  // Fields whose entry was refused before the check (a text too long); their
  // message is given already, so their emptiness is not reported again.
  std::array<bool, kFieldCount> refused{};
  EntryOrigin contactOrigin;
  double warnAbove = kHighestPlausibleTemperature;  // K

  const EntryOrigin& Origin(int field) const {
    return origins[static_cast<std::size_t>(field - 1)];
  }
};

// Sets one entry, `symbol = text`, from the given origin, or adds to
// `problems` why it cannot be set. Within one source (a data file) a symbol
// may appear only once; `allowRepeat` lets later options override earlier
// entries.
void ApplyEntry(CalcInput& input, std::string_view symbol, std::string_view text,
                const EntryOrigin& origin, bool allowRepeat, ProblemList& problems);

}  // namespace kalidrox
