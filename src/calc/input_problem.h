#pragma once

#include <string>
#include <vector>

namespace kalidrox {

// One reason why a data set cannot be computed, with a message that names
// where it came from, the symbol, the text and what would be accepted.
struct InputProblem {
  enum class Kind {
    UnreadableFile,
    FileTooLarge,
    NoEqualsSign,
    UnknownSymbol,
    RepeatedSymbol,
    TextTooLong,
    BadContact,
    Missing,
    NotANumber,
    OutOfRange,
    DimensionOrder,
    BadSweep,
    BadSolve,      // --solve or --limit
    MoreProblems,  // stands for the problems left out of a long list
  };

  Kind kind;
  int field = 0;  // the parameter concerned, 0 for none or several
  std::string message;
};

using InputProblems = std::vector<InputProblem>;

}  // namespace kalidrox
