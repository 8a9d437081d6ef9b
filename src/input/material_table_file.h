#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "input/table_line_text.h"
#include "platform/readable_file.h"

namespace kalidrox {

// The name the material table is read by (the host knows where to look).
inline constexpr char kMaterialTableName[] = "KALIDROX.TAB";

// Far more than a line of shown characters can take, even in UTF-8.
inline constexpr std::size_t kLongestTableLineBytes = 16 * 1024;

// Reads a material table file line by line in a fixed amount of memory,
// however large the file or long its lines. LF and CRLF end a line (the CR
// is not shown); Ctrl-Z ends the data; a line keeps its first
// kMaxTableLineCharacters characters. The first line beyond ASCII decides
// whether the file is read in the code page or as UTF-8. A line whose end
// is not found within kLongestTableLineBytes is no table line (a huge or
// sparse file): reading stops there, as at a read error, so that no file
// keeps the program reading for long.
class MaterialTableFile {
 public:
  explicit MaterialTableFile(ReadableFile& file) : file_(file) {}

  enum class Outcome { Line, End, ReadError };
  // The next line as code-page bytes; End when the data have ended before
  // it, ReadError when the file could not be read or the line has no end
  // within kLongestTableLineBytes (the line is lost).
  Outcome ReadLine(std::string& line);

 private:
  // The byte at the read position, filling the buffer when needed; false
  // at the end of the data or after a failed read.
  bool Available();
  // Moves past the rest of the line (a line end included) without keeping
  // it; `read` bytes of it are already behind.
  void SkipRestOfLine(std::size_t read);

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
