/*
 * Tests whether a chart can be put at a path, and writes a file so that the path shows either its
 * old content or the complete new one. Both jobs create a temporary file in the target's own
 * directory: the test removes it at once, the write fills it and renames it over the target.
 * Problems come back as text, and an empty optional means success.
 */
#include "calc/chart/chart_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "calc/chart/chart_format.h"

namespace kalidrox {
namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

std::string DirectoryOf(const std::string& path) {
  // A bare "chart.svg" has an empty parent path and gives "."; "out/chart.svg" gives "out".
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

// A new empty file beside `path`, named after it; -1 with errno on failure.
int CreateFileBeside(const std::string& path, std::string& name) {
  name = (std::filesystem::path(DirectoryOf(path)) /
          ("." + std::filesystem::path(path).filename().string() + ".XXXXXX"))
             .string();
  // mkostemp replaces the six X in place, so `name` then holds the name really used.
  return mkostemp(name.data(), O_CLOEXEC);
}

// The mode a newly created file gets, or that of the file being replaced.
mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives 0666 &
  // ~022 = 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view content) {
  // write may take fewer bytes than offered, so the loop goes on with the rest.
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

}  // namespace

std::optional<std::string> ChartTargetProblem(const std::string& path) {
  if (!ChartFormatOf(path)) return "the file name must end in .svg, .pdf or .png";
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return "is a directory";
    if (!S_ISREG(existing.st_mode)) return "is not a regular file";
  }
  std::string trial;
  const int fd = CreateFileBeside(path, trial);
  if (fd < 0) return "no file can be written in " + DirectoryOf(path) + ": " + Reason(errno);
  close(fd);
  unlink(trial.c_str());
  return std::nullopt;
}

std::optional<std::string> WriteFileWhole(const std::string& path, std::string_view content) {
  const mode_t mode = ModeFor(path);
  std::string temporary;
  const int fd = CreateFileBeside(path, temporary);
  if (fd < 0) return "no file can be written in " + DirectoryOf(path) + ": " + Reason(errno);
  // mkostemp creates the file with mode 0600, hence the fchmod. The chain stops at the first
  // failure, so errno still belongs to that step when it is saved below, before close can change
  // it.
  bool done = fchmod(fd, mode) == 0 && WriteAll(fd, content) && fsync(fd) == 0;
  int error = done ? 0 : errno;
  if (close(fd) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && rename(temporary.c_str(), path.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (done) return std::nullopt;
  unlink(temporary.c_str());
  return "not written: " + Reason(error);
}

}  // namespace kalidrox
