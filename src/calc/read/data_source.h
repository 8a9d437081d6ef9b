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
  bool missing = false;                 // there is no such file (the problem says so too)
};

// Reads the whole data file `path`, or `standardInput` when path is "-".
DataSource ReadDataSource(const std::string& path, std::FILE* standardInput);

// Reads the whole data file `path` when it is a regular file or a link to
// one; anything else (a directory, a FIFO, a device) is refused at once,
// without waiting for a writer.
DataSource ReadRegularDataSource(const std::string& path);

}  // namespace kalidrox
