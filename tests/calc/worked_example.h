#pragma once

#include <string>
#include <vector>

#include "calc/read/input_problem.h"
#include "support/worked_example.h"

namespace kalidrox::support {

// The data file of the worked example.
inline const std::string kWorkedExample = support::WorkedExampleFile();

// The messages of the problems, in their order.
inline std::vector<std::string> Messages(const InputProblems& problems) {
  std::vector<std::string> messages;
  for (const InputProblem& problem : problems) messages.push_back(problem.message);
  return messages;
}

}  // namespace kalidrox::support
