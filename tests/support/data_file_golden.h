#pragma once

#include <string>

#include "support/keystrokes.h"

namespace kalidrox::support {

// A golden data file of KALIDROX's tests: "chamber.dat", the worked example
// written by hand with comments, blank lines and the symbols spelt both
// ways, and "chamber_kept.dat", the same kept after the check with the
// current changed to 2500.
std::string DataFileGolden(const std::string& name);

// From dA up five times, round past the contact switch, eE, F and h3: the
// place of the current I.
Strokes UpToTheCurrent();

}  // namespace kalidrox::support
