#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalidrox {

// Why no chart can be written to `path`, or none when one can: a name
// without a chart extension, a directory or another non-file at the path
// (or, for .tex, at the .pdf it includes), or a directory in which no file
// can be created. Meant to be asked before the computation, so that a bad
// path costs nothing.
std::optional<std::string> ChartTargetProblem(const std::string& path);

// A file written beside `path` that takes that name only once it is
// complete. Where the file system allows it the file has no name at all
// until then (O_TMPFILE), so nothing is left whatever ends the program,
// SIGKILL included; elsewhere it is a hidden file beside the target,
// removed on every failure and by TERM, INT and HUP.
class PendingFile {
 public:
  explicit PendingFile(std::string path);
  // Removes the file unless it was published.
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Why the file could not be made; none when Descriptor() is open.
  const std::optional<std::string>& Problem() const { return problem_; }
  int Descriptor() const { return fd_; }

  // Adds `content` to the file; why it could not, or none.
  std::optional<std::string> Write(std::string_view content);

  // The bytes written into it so far, -1 if that cannot be told.
  long long Size() const;

  // Syncs the file and gives it its name, replacing a file of that name
  // (whose mode it keeps); why it could not, or none.
  std::optional<std::string> Publish();

 private:
  std::string path_;
  std::string temporaryName_;  // empty for a file without a name
  int fd_ = -1;
  std::optional<std::string> problem_;
};

// Writes `content` to `path` whole or not at all, through a PendingFile;
// why it could not, or none.
std::optional<std::string> WriteFileWhole(const std::string& path, std::string_view content);

// The directory part of `path`, "." for a bare name.
std::string DirectoryOf(const std::string& path);

}  // namespace kalidrox
