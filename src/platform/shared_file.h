#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/readable_file.h"

namespace kalidrox {

// Where the program looks for a file it reads by name, in order: the
// current directory; the user's data directory, $XDG_DATA_HOME/kalidrox
// (an absolute $XDG_DATA_HOME only, else ~/.local/share/kalidrox, without
// a home none); the data installed with the program, found from the
// program's own directory, never through PATH. Empty or null variables
// count as unset.
std::vector<std::string> SharedFilePaths(std::string_view name, const char* xdgDataHome,
                                         const char* home, const std::string& programDirectory);

// Opens the first of the places that holds the file as a regular file (or
// a link to one); nullptr when none does.
std::unique_ptr<ReadableFile> OpenSharedFile(std::string_view name);

}  // namespace kalidrox
