#pragma once

#include <string>
#include <utility>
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
    BadTolerance,  // --tolerance, --samples or the --limit beside them
    MoreProblems,  // stands for the problems left out of a long list
  };

  Kind kind;
  int field = 0;  // the parameter concerned, 0 for none or several
  std::string message;
};

using InputProblems = std::vector<InputProblem>;

// Past this many, a flood of problems (a file that is no data file) is cut
// short with a count.
inline constexpr std::size_t kListedProblems = 50;

// The problems of an input in the order they are found: the first
// kListedProblems with their messages, the others only counted, so that a
// file of nothing but bad lines takes no more memory than a good one.
class ProblemList {
 public:
  // Adds a problem whose message `describe()` gives; past the limit the
  // message is not even made.
  template <typename Describe>
  void Add(InputProblem::Kind kind, int field, Describe&& describe) {
    if (listed_.size() < kListedProblems) {
      listed_.push_back({kind, field, std::forward<Describe>(describe)()});
    } else {
      ++unlisted_;
    }
  }
  void Add(InputProblem problem) {
    Add(problem.kind, problem.field, [&] { return std::move(problem.message); });
  }
  void AddAll(InputProblems problems) {
    for (InputProblem& problem : problems) Add(std::move(problem));
  }

  bool Empty() const { return listed_.empty(); }
  // The listed problems, and "... and N more problems" when there were more.
  InputProblems Shown() const {
    InputProblems shown = listed_;
    if (unlisted_ > 0) {
      shown.push_back({InputProblem::Kind::MoreProblems, 0,
                       "... and " + std::to_string(unlisted_) + " more problems"});
    }
    return shown;
  }

 private:
  InputProblems listed_;
  std::size_t unlisted_ = 0;
};

}  // namespace kalidrox
