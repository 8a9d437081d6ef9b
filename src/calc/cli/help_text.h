#pragma once

#include <string>

namespace kalidrox {

// The part of --help after the options: the data file, its symbols with
// their accepted ranges, an example, the outputs and the exit statuses.
std::string HelpFooter();

}  // namespace kalidrox
