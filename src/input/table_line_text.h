#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalidrox {

// A line of the material table shows at most this many characters.
inline constexpr std::size_t kMaxTableLineCharacters = 255;

// How the bytes of a table file are read as characters.
enum class TableEncoding {
  Undecided,  // nothing but ASCII so far: both readings agree
  Mazovia,    // the program's own code page, byte for byte
  Utf8,
};

// How a line reads: UTF-8 when its shown characters are well-formed UTF-8
// and one of them is not ASCII; the code page when they are not UTF-8;
// undecided for ASCII alone.
TableEncoding EncodingOfLine(std::string_view bytes);

// The line as code-page bytes, one per character, at most
// kMaxTableLineCharacters. A character the code page lacks, and a broken
// UTF-8 sequence, show as "?"; so does every control code, which would
// otherwise ring, move the cursor or break the line on the screen.
std::string LineInCodePage(std::string_view bytes, TableEncoding encoding);

}  // namespace kalidrox
