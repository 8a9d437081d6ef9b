#include "calc/chart/chart_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include "calc/chart/chart_format.h"
#include "calc/chart/end_signals.h"

namespace kalidrox {
namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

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

// The mode a newly created file gets, or that of the file being replaced.
mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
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

std::optional<std::string> ChartTargetProblemOf(const std::string& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return "is a directory";
    if (!S_ISREG(existing.st_mode)) return "is not a regular file";
  }
  return std::nullopt;
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

std::optional<std::string> ChartTargetProblem(const std::string& path) {
  const std::optional<ChartFormat> format = ChartFormatOf(path);
  if (!format) return "the file name must end in " + ChartExtensionsText();
  if (std::optional<std::string> problem = ChartTargetProblemOf(path)) return problem;
  if (*format == ChartFormat::Tex) {
    const std::string picture = std::filesystem::path(path).replace_extension(".pdf").string();
    if (std::optional<std::string> problem = ChartTargetProblemOf(picture)) {
      return "its picture " + picture + " " + *problem;
    }
  }
  const PendingFile trial(path);
  return trial.Problem();
}

PendingFile::PendingFile(std::string path) : path_(std::move(path)) {
  fd_ = open(DirectoryOf(path_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ < 0 && NoUnnamedFiles(errno)) {
    const EndSignalsHeld held;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      temporaryName_ = NameBeside(path_);
      fd_ = open(temporaryName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ >= 0) {
      RemoveOnEndSignal(temporaryName_);
    } else {
      temporaryName_.clear();
    }
  }
  if (fd_ < 0) problem_ = "no file can be written in " + DirectoryOf(path_) + ": " + Reason(errno);
}

PendingFile::~PendingFile() {
  if (fd_ >= 0) close(fd_);
  if (!temporaryName_.empty()) {
    unlink(temporaryName_.c_str());
    KeepOnEndSignal(temporaryName_);
  }
}

std::optional<std::string> PendingFile::Write(std::string_view content) {
  if (fd_ < 0) return problem_;
  if (!WriteAll(fd_, content)) return "not written: " + Reason(errno);
  return std::nullopt;
}

long long PendingFile::Size() const {
  struct stat written {};
  if (fd_ < 0 || fstat(fd_, &written) != 0) return -1;
  return written.st_size;
}

std::optional<std::string> PendingFile::Publish() {
  if (fd_ < 0) return problem_;
  if (fchmod(fd_, ModeFor(path_)) != 0 || fsync(fd_) != 0) return "not written: " + Reason(errno);
  const EndSignalsHeld held;
  if (temporaryName_.empty()) {
    if (LinkUnnamed(fd_, path_)) return std::nullopt;
    if (errno != EEXIST) return "not written: " + Reason(errno);
    // A file of that name is there: the complete file gets a name beside
    // it, which then replaces the old one in one step.
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name = NameBeside(path_);
      if (!LinkUnnamed(fd_, name)) {
        if (errno == EEXIST) continue;
        return "not written: " + Reason(errno);
      }
      temporaryName_ = name;
      RemoveOnEndSignal(temporaryName_);
      break;
    }
    if (temporaryName_.empty()) return "not written: " + Reason(EEXIST);
  }
  if (rename(temporaryName_.c_str(), path_.c_str()) != 0) return "not written: " + Reason(errno);
  KeepOnEndSignal(temporaryName_);
  temporaryName_.clear();
  return std::nullopt;
}

std::optional<std::string> WriteFileWhole(const std::string& path, std::string_view content) {
  PendingFile file(path);
  if (std::optional<std::string> problem = file.Write(content)) return problem;
  return file.Publish();
}

}  // namespace kalidrox
