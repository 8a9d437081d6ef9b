#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalidrox {

// Why no chart can be written to `path`, or none when one can: a name
// without a chart extension, a directory or another non-file at the path,
// or a directory in which no file can be created. Meant to be asked before
// the computation, so that a bad path costs nothing.
std::optional<std::string> ChartTargetProblem(const std::string& path);

// Writes `content` to `path` whole or not at all: into a new file beside it,
// which replaces `path` only once everything is written and synced. On a
// failure the new file is removed and the reason returned.
std::optional<std::string> WriteFileWhole(const std::string& path, std::string_view content);

}  // namespace kalidrox
