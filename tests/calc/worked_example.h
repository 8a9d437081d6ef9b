#pragma once

#include <string>
#include <vector>

#include "calc/read/input_problem.h"

namespace kalidrox::testing {

// The worked example of the thermal model with a contact: three copper
// elements, 2000 A.
inline const std::string kWorkedExample =
    "# worked example\n"
    "dA = 0.05\nh1 = 0.04\ndB = 0.03\nh2 = 0.15\ndC = 0.04\nh3 = 0.3\n"
    "rA = 1.75e-8\nrB = 1.75e-8\nrC = 1.75e-8\n"
    "pA = 390\npB = 390\npC = 390\n"
    "eA = 0.1\neB = 0.1\neC = 0.1\neE = 0.1\n"
    "aA = 0.0039\naB = 0.0039\naC = 0.0039\n"
    "kA = 1.1\nkB = 1.05\nkC = 1.0\n"
    "Tc = 350\nTe = 320\nI = 2000\n"
    "contact = TAK\nH = 1e9\nF = 2000\n";

// The messages of the problems, in their order.
inline std::vector<std::string> Messages(const InputProblems& problems) {
  std::vector<std::string> messages;
  for (const InputProblem& problem : problems) messages.push_back(problem.message);
  return messages;
}

}  // namespace kalidrox::testing
