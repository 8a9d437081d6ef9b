#include "platform/whole_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/descriptor_write.h"
#include "platform/end_signals.h"

namespace kalidrox {
namespace {

FileWriteFailure MakeFailure(int error) { return {FileWriteFailure::Step::Make, error}; }
FileWriteFailure WriteFailure(int error) { return {FileWriteFailure::Step::Write, error}; }

// The file a path names in the end, through any links; the path itself
// when there is no such file yet.
std::string FinalPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) != nullptr) return resolved;
  return path;
}

// The permission bits of the file being replaced, or those a file made now
// with open's 0666 gets.
mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// A name beside `path` for a file on its way there, hidden and unlikely to
// be taken: "." + the file's name + "." + six random characters.
std::string NameBeside(const std::string& path) {
  static std::minstd_rand random(std::random_device{}());
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string suffix(6, ' ');
  for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
  return (std::filesystem::path(DirectoryOf(path)) /
          ("." + std::filesystem::path(path).filename().string() + "." + suffix))
      .string();
}

// Whether open() refused O_TMPFILE because the file system (or the kernel)
// has no unnamed files, rather than for a reason a named file shares.
bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// Gives the unnamed file `fd` the name `path`, which must be free.
bool LinkUnnamed(int fd, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  // Without /proc the file is linked by its descriptor, which needs a
  // privilege.
  if (errno != ENOENT) return false;
  return linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

// The new name reaches the disk with its directory.
void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

PendingFile::PendingFile(const std::string& path, PendingFileNaming naming)
    : target_(FinalPath(path)), directory_(DirectoryOf(target_)) {
  if (naming == PendingFileNaming::UnnamedWhereAllowed) {
    fd_ = open(directory_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0 || !NoUnnamedFiles(errno)) {
      if (fd_ < 0) failure_ = MakeFailure(errno);
      return;
    }
  }
  const EndSignalsHeld held;
  int error = 0;
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temporaryName_ = NameBeside(target_);
    fd_ = open(temporaryName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    error = errno;
    if (fd_ < 0 && error != EEXIST) break;
  }
  if (fd_ >= 0) {
    RemoveOnEndSignal(temporaryName_);
  } else {
    temporaryName_.clear();
    failure_ = MakeFailure(error);
  }
}

PendingFile::~PendingFile() {
  if (fd_ >= 0) close(fd_);
  if (!temporaryName_.empty()) {
    unlink(temporaryName_.c_str());
    KeepOnEndSignal(temporaryName_);
  }
}

std::optional<FileWriteFailure> PendingFile::Write(std::string_view content) {
  if (fd_ < 0) return failure_;
  if (const int error = WriteAll(fd_, content); error != 0) return WriteFailure(error);
  return std::nullopt;
}

long long PendingFile::Size() const {
  struct stat written {};
  if (fd_ < 0 || fstat(fd_, &written) != 0) return -1;
  return written.st_size;
}

std::optional<FileWriteFailure> PendingFile::Publish() {
  if (fd_ < 0) return failure_;
  if (fchmod(fd_, ModeFor(target_)) != 0 || fsync(fd_) != 0) return WriteFailure(errno);
  const EndSignalsHeld held;
  if (temporaryName_.empty()) {
    if (LinkUnnamed(fd_, target_)) {
      SyncDirectory(directory_);
      return std::nullopt;
    }
    if (errno != EEXIST) return WriteFailure(errno);
    // A file of that name is there: the complete file gets a name beside
    // it, which then replaces the old one in one step.
    for (int attempt = 0; attempt < 100 && temporaryName_.empty(); ++attempt) {
      const std::string name = NameBeside(target_);
      if (LinkUnnamed(fd_, name)) {
        temporaryName_ = name;
        RemoveOnEndSignal(temporaryName_);
      } else if (errno != EEXIST) {
        return WriteFailure(errno);
      }
    }
    if (temporaryName_.empty()) return WriteFailure(EEXIST);
  }
  if (rename(temporaryName_.c_str(), target_.c_str()) != 0) return WriteFailure(errno);
  KeepOnEndSignal(temporaryName_);
  temporaryName_.clear();
  SyncDirectory(directory_);
  return std::nullopt;
}

std::optional<FileWriteFailure> WriteWholeFile(const std::string& path, std::string_view content,
                                               PendingFileNaming naming) {
  PendingFile file(path, naming);
  if (std::optional<FileWriteFailure> failure = file.Write(content)) return failure;
  return file.Publish();
}

}  // namespace kalidrox
