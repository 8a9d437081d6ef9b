#pragma once

#include <optional>
#include <string>

namespace kalidrox {

// Where the gnuplot to draw with is: `given` (the --gnuplot option, or else
// the KALIDROX_GNUPLOT variable) when not empty, else "gnuplot"; a name
// without a slash is looked for in the directories of `searchPath` (the
// PATH variable), as a shell would. Either the program or why there is
// none.
struct GnuplotLocation {
  std::string program;
  std::optional<std::string> problem;
};
GnuplotLocation LocateGnuplot(const std::string& given, const char* searchPath);

// Runs `program` on `script`, given as its standard input, with `output` as
// its standard output and `directory` (empty: this one) as its working
// directory; never through a shell. Its messages are kept and the last of
// them told when it fails. Why it failed, or none.
std::optional<std::string> RunGnuplot(const std::string& program, const std::string& script,
                                      int output, const std::string& directory);

}  // namespace kalidrox
