#pragma once

#include <string>
#include <vector>

namespace kalidrox::support {

// The arguments for a thin, long, poorly conducting path without a contact,
// inside the accepted ranges, set over the data read from standard input:
// with a large current its temperature runs away. `more` stands before the
// final "-".
inline std::vector<std::string> RunawayPath(const std::vector<std::string>& more) {
  std::vector<std::string> arguments = {"--set", "contact=NIE"};
  for (const char* entry :
       {"dA=0.002", "dB=0.002", "dC=0.002", "h1=0.3",   "h2=0.4", "h3=0.5", "rA=5e-7",
        "rB=5e-7",  "rC=5e-7",  "pA=50",    "pB=50",    "pC=50",  "eA=0.8", "eB=0.8",
        "eC=0.8",   "aA=0.008", "aB=0.008", "aC=0.008", "kA=2",   "kB=2",   "kC=2"}) {
    arguments.insert(arguments.end(), {"--set", entry});
  }
  arguments.insert(arguments.end(), more.begin(), more.end());
  arguments.push_back("-");
  return arguments;
}

}  // namespace kalidrox::support
