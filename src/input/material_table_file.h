#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "input/table_line_text.h"
#include "platform/readable_file.h"

namespace kalidrox {

// The name the material table is read by (the host knows where to look).
inline constexpr char kMaterialTableName[] = "KALIDROX.TAB";

// Reads a material table file line by line in a fixed amount of memory,
// however large the file or long its lines. LF and CRLF end a line (the CR
// is not shown); Ctrl-Z ends the data; a line keeps its first
// kMaxTableLineCharacters characters. The first line beyond ASCII decides
// whether the file is read in the code page or as UTF-8.
class MaterialTableFile {
 public:
  explicit MaterialTableFile(ReadableFile& file) : file_(file) {}

  enum class Outcome { Line, End, ReadError };
  // The next line as code-page bytes; End when the data have ended before
  // it, ReadError when the file could not be read (the line is lost).
  Outcome ReadLine(std::string& line);

 private:
  // The byte at the read position, filling the buffer when needed; false
  // at the end of the data or after a failed read.
  bool Available();
  // Moves past the rest of the line (a line end included) without keeping it.
  void SkipRestOfLine();

  ReadableFile& file_;
  std::array<char, 4096> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  TableEncoding encoding_ = TableEncoding::Undecided;
  // The bytes kept of the line being read: enough for its shown
  // characters even when every one of them takes four bytes.
  std::array<char, 4 * kMaxTableLineCharacters> kept_{};
};

}  // namespace kalidrox
