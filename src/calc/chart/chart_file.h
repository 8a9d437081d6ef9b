#pragma once

#include <optional>
#include <string>

#include "platform/whole_file_write.h"

namespace kalidrox {

// Why no chart can be written to `path`, or none when one can: a name
// without a chart extension, a directory or another non-file at the path
// (or, for .tex, at the .pdf it includes), or a directory in which no file
// can be created. Meant to be asked before the computation, so that a bad
// path costs nothing.
std::optional<std::string> ChartTargetProblem(const std::string& path);

// How kalidrox-calc tells a chart file at `path` that was not written, or
// none when it was.
std::optional<std::string> FileWriteProblem(const std::optional<FileWriteFailure>& failure,
                                            const std::string& path);

}  // namespace kalidrox
