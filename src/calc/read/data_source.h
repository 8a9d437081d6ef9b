#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "calc/read/input_problem.h"

namespace kalidrox {

// A data file is a page of short lines; anything larger is refused before it
// fills the memory.
inline constexpr std::size_t kMaxDataFileBytes = 1 << 24;

struct DataSource {
  std::string content;
  std::optional<InputProblem> problem;  // set when the file could not be read
};

// Reads the whole data file `path`, or `standardInput` when path is "-".
DataSource ReadDataSource(const std::string& path, std::FILE* standardInput);

}  // namespace kalidrox
