#pragma once

#include <string>
#include <string_view>

namespace kalidrox {

// Replaces the file at `path` with `content`, whole or not at all: the
// content goes to a temporary file beside it, in the same directory, is
// synced and then renamed over it, so that a reader, a crash or a full disk
// never meets half of it. The file keeps its permission bits (a new one gets
// those a new file would get); a symbolic link stays and its target is
// replaced. 0 when done, else the errno of the step that failed, the file
// as it was and no temporary file left.
int WriteWholeFile(const std::string& path, std::string_view content);

}  // namespace kalidrox
