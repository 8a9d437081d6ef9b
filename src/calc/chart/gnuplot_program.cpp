/*
 * Finds the gnuplot program and runs it as a child process on a script. LocateGnuplot gives an
 * absolute path or the reason there is none; RunGnuplot takes such a path, puts the script into a
 * memory file, spawns the child and waits for it. The child's messages go to a second memory file,
 * which is read only if the child fails. Descriptor and SpawnSetup release the files and the spawn
 * settings on every way out.
 */
#include "calc/chart/gnuplot_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/descriptor_write.h"
#include "platform/end_signals.h"

// Passed to posix_spawn so that the child gets this process's environment.
extern char** environ;

namespace kalidrox {
namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

// The test for a regular file keeps out directories, whose execute permission means only that they
// can be entered.
bool IsExecutableFile(const std::string& path) {
  struct stat file {};
  return stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A file in memory that a child reads or writes as one of its standard
// streams; -1 when none can be made.
int MemoryFile(const char* name) { return memfd_create(name, MFD_CLOEXEC); }

// The last line of what the child wrote on its standard error, trimmed.
std::string LastMessage(int fd) {
  // Gives an empty text when nothing can be read. After a read error other than an interruption,
  // what was read so far is still used.
  std::string text;
  char buffer[4096];
  // The child wrote through a copy of this descriptor, which shares its offset, so the offset
  // stands after the last message until it is set back.
  if (lseek(fd, 0, SEEK_SET) != 0) return text;
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  // The ends were trimmed first, so a final newline does not make the last line empty: "a\n  b \n"
  // becomes "a\n  b", and the result is "b".
  const std::size_t lineStart = text.rfind('\n');
  const std::string line = lineStart == std::string::npos ? text : text.substr(lineStart + 1);
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first);
}

// Owns a descriptor and closes it once, which is why it cannot be copied. A negative value, from a
// file that could not be made, is held but not closed.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// The child's streams and directory, and the end signals and SIGPIPE at
// their defaults in it.
class SpawnSetup {
 public:
  SpawnSetup(int input, int output, int errors, const std::string& directory) {
    posix_spawn_file_actions_init(&actions_);
    // The copies made by dup2 stay open in the program, while the memory files' own descriptors
    // close there because of MFD_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions_, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, errors, STDERR_FILENO);
    // The child changes directory before it starts the program, so a relative program path would
    // be looked up from the new directory. The absolute paths from LocateGnuplot avoid this.
    if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions_, directory.c_str());
    posix_spawnattr_init(&attributes_);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across an exec, and the signal mask is inherited too; both
    // are reset so that these signals can end the child.
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGXFSZ}) sigaddset(&defaults, signal);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    posix_spawnattr_setsigmask(&attributes_, &none);
    // Without these flags posix_spawn would disregard the two signal sets above.
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  const posix_spawn_file_actions_t* Actions() const { return &actions_; }
  const posix_spawnattr_t* Attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

}  // namespace

GnuplotLocation LocateGnuplot(const std::string& given, const char* searchPath) {
  const std::string name = given.empty() ? "gnuplot" : given;
  // A name with a slash is taken as a path and never searched for.
  if (name.find('/') != std::string::npos) {
    if (IsExecutableFile(name)) return {std::filesystem::absolute(name).string(), std::nullopt};
    return {{},
            "cannot run " + name + ": " +
                (access(name.c_str(), F_OK) == 0 ? std::string("not an executable file")
                                                 : Reason(ENOENT))};
  }
  std::string_view directories = searchPath == nullptr ? "" : searchPath;
  // Takes one directory a round: "/usr/bin:/bin" tries /usr/bin/gnuplot, then drops nine
  // characters and tries /bin/gnuplot. An empty entry stands for the current directory. The loop
  // must end before remove_prefix when no colon is left, since npos + 1 wraps to 0 and nothing
  // would be removed.
  while (true) {
    const std::size_t colon = directories.find(':');
    const std::string_view directory = directories.substr(0, colon);
    const std::string candidate =
        (directory.empty() ? std::string(".") : std::string(directory)) + "/" + name;
    if (IsExecutableFile(candidate)) {
      return {std::filesystem::absolute(candidate).string(), std::nullopt};
    }
    if (colon == std::string_view::npos) break;
    directories.remove_prefix(colon + 1);
  }
  return {{},
          name +
              " is not on the PATH; install gnuplot (Debian package gnuplot-nox) or name "
              "the program with --gnuplot PATH or KALIDROX_GNUPLOT"};
}

std::optional<std::string> RunGnuplot(const std::string& program, const std::string& script,
                                      int output, const std::string& directory) {
  const Descriptor input(MemoryFile("chart script"));
  const Descriptor errors(MemoryFile("chart messages"));
  if (input.Get() < 0 || errors.Get() < 0) return "cannot start " + program + ": " + Reason(errno);
  // The script is complete in the file before the child starts, so no pipe has to be fed while it
  // runs. The offset goes back to the start because the child shares it and would otherwise read
  // nothing.
  if (WriteAll(input.Get(), script) != 0 || lseek(input.Get(), 0, SEEK_SET) != 0) {
    return "cannot start " + program + ": " + Reason(errno);
  }
  const SpawnSetup setup(input.Get(), output, errors.Get(), directory);
  // The program gets only its own name as argument, so gnuplot reads its commands from standard
  // input.
  char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t child = 0;
  const int failure =
      posix_spawn(&child, program.c_str(), setup.Actions(), setup.Attributes(), arguments, environ);
  // posix_spawn returns the error number itself, so errno is not used here.
  if (failure != 0) return "cannot start " + program + ": " + Reason(failure);
  EndChildOnEndSignal(child);
  int status = 0;
  // A signal handled during the wait can interrupt it; the wait is then taken up again.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Once waitpid has collected the child, its process id may be given to another process, so it
  // must not stay registered.
  EndChildOnEndSignal(0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
  const std::string message = LastMessage(errors.Get());
  // A failing run reads, for example, "/usr/bin/gnuplot ended with status 1: " and the last
  // message, or stops after the status when there was no message.
  const std::string ending = WIFSIGNALED(status)
                                 ? "was ended by signal " + std::to_string(WTERMSIG(status)) +
                                       " (" + strsignal(WTERMSIG(status)) + ")"
                                 : "ended with status " + std::to_string(WEXITSTATUS(status));
  return program + " " + ending + (message.empty() ? "" : ": " + message);
}

}  // namespace kalidrox
