#pragma once

#include <string>
#include <string_view>

namespace kalidrox {

// Bytes from a data file or the command line, quoted for a message: printable
// ASCII and well-formed UTF-8 as they are, every other byte as \xHH, and a
// long text cut short with the number of bytes it had.
std::string QuoteForMessage(std::string_view bytes, std::size_t shownBytes = 40);

// A file name as it is when it is plain printable ASCII, else quoted.
std::string FileNameForMessage(const std::string& name);

// The accepted range of a field in words: "0.001 to 0.1 m".
std::string RangeText(int field);

}  // namespace kalidrox
