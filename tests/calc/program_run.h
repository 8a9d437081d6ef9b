#pragma once

#include <string>
#include <vector>

namespace kalidrox::testing {

struct ProgramRun {
  int exitStatus = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs the built kalidrox-calc with `arguments`, `input` as its standard
// input, in a fresh temporary directory that holds `files` (name, content).
ProgramRun RunCalc(const std::vector<std::string>& arguments, const std::string& input = {},
                   const std::vector<std::pair<std::string, std::string>>& files = {});

}  // namespace kalidrox::testing
