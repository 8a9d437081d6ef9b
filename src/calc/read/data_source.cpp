/*
 * Reads a data file or standard input into memory and reports a failure as a problem in the
 * returned DataSource. The two public functions differ in how they open the file and share
 * ReadAll, which leaves the content empty whenever it sets a problem. ReadAll closes nothing:
 * whoever opened the file closes it, and standard input stays open.
 */
#include "calc/read/data_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "calc/read/message_text.h"

namespace kalidrox {
namespace {

InputProblem Unreadable(const std::string& name, int error) {
  return {InputProblem::Kind::UnreadableFile, 0,
          "cannot read the data file " + name + ": " + std::strerror(error)};
}

DataSource ReadAll(std::FILE* file, const std::string& name) {
  DataSource source;
  char buffer[1 << 16];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    // Tested before appending, so the content never grows past the limit; a file of exactly
    // kMaxDataFileBytes is accepted.
    if (source.content.size() + count > kMaxDataFileBytes) {
      source.content.clear();
      source.problem = InputProblem{InputProblem::Kind::FileTooLarge, 0,
                                    "the data file " + name + " is larger than " +
                                        std::to_string(kMaxDataFileBytes) + " bytes"};
      return source;
    }
    source.content.append(buffer, count);
  }
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
  if (std::ferror(file)) {
    source.content.clear();
    source.problem = Unreadable(name, errno);
  }
  return source;
}

DataSource Missing(const std::string& name, int error) {
  DataSource source{{}, Unreadable(name, error)};
  // Other errors, such as a denied permission, set the problem but not this flag.
  source.missing = error == ENOENT;
  return source;
}

}  // namespace

DataSource ReadDataSource(const std::string& path, std::FILE* standardInput) {
  if (path == "-") return ReadAll(standardInput, "(standard input)");
  const std::string name = FileNameForMessage(path);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return Missing(name, errno);
  DataSource source = ReadAll(file, name);
  std::fclose(file);
  return source;
}

DataSource ReadRegularDataSource(const std::string& path) {
  const std::string name = FileNameForMessage(path);
  // O_NONBLOCK lets the open of a FIFO return without a writer, and O_NOCTTY keeps a terminal from
  // becoming the controlling one.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Missing(name, errno);
  struct stat status {};
  std::FILE* file = nullptr;
  // The type is asked of the open descriptor, not of the path, so the file tested is the file
  // read. fdopen comes last because the stream owns the descriptor once it succeeds: before that
  // close(fd) releases it, afterwards fclose does.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || (file = fdopen(fd, "rb")) == nullptr) {
    close(fd);
    return DataSource{{},
                      InputProblem{InputProblem::Kind::UnreadableFile, 0,
                                   "the data file " + name + " is not a regular file"}};
  }
  DataSource source = ReadAll(file, name);
  std::fclose(file);
  return source;
}

}  // namespace kalidrox
