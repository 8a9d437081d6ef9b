#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalidrox {

// Why a file was not written: the errno of the step that failed, and
// whether that step was making the file at all (no file can be made in
// the target's directory) or writing it and putting it in place.
struct FileWriteFailure {
  enum class Step { Make, Write };
  Step step = Step::Write;
  int error = 0;
  bool operator==(const FileWriteFailure&) const = default;
};

// How a pending file is made: without a name where the file system allows
// it, or under a hidden name beside the target (what is done where it does
// not; chosen outright only to try that way).
enum class PendingFileNaming { UnnamedWhereAllowed, HiddenName };

// A file written beside `path` that takes that name only once it is
// complete, whole or not at all: a reader, a crash or a full disk never
// meets half of it. Where the file system allows it the file has no name
// at all until then (O_TMPFILE), so nothing is left whatever ends the
// program, SIGKILL included; elsewhere it is a hidden file beside the
// target, removed on every failure and, where the program installed the
// end-signal cleanup, by TERM, INT and HUP. A symbolic link at `path`
// stays and its target is replaced; the file keeps the permission bits of
// the one it replaces (a new one gets those a new file would get).
class PendingFile {
 public:
  explicit PendingFile(const std::string& path,
                       PendingFileNaming naming = PendingFileNaming::UnnamedWhereAllowed);
  // Removes the file unless it was published.
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Why the file could not be made; none when Descriptor() is open.
  const std::optional<FileWriteFailure>& Failure() const { return failure_; }
  int Descriptor() const { return fd_; }

  // Adds `content` to the file; why it could not, or none.
  std::optional<FileWriteFailure> Write(std::string_view content);

  // The bytes written into it so far, -1 if that cannot be told.
  long long Size() const;

  // Syncs the file, gives it its name, replacing a file of that name in
  // one step, and syncs the directory; why it could not, or none.
  std::optional<FileWriteFailure> Publish();

 private:
  std::string target_;  // the path through any links
  std::string directory_;
  std::string temporaryName_;  // empty for a file without a name
  int fd_ = -1;
  std::optional<FileWriteFailure> failure_;
};

// Writes `content` to `path` whole or not at all, through a PendingFile;
// why it could not, or none, the file then as it was.
std::optional<FileWriteFailure> WriteWholeFile(
    const std::string& path, std::string_view content,
    PendingFileNaming naming = PendingFileNaming::UnnamedWhereAllowed);

// The directory part of `path`, "." for a bare name.
std::string DirectoryOf(const std::string& path);

}  // namespace kalidrox
