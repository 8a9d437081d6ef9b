#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace kalidrox::support {
namespace {

std::string_view NameOf(std::string_view variable) {
  return variable.substr(0, variable.find('='));
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  for (const std::string& entry : names) {
    if (NameOf(entry) == name) return true;
  }
  return false;
}

// What the child needs to start the program, all made before the fork, so
// that nothing is allocated between the fork and the exec.
class Launch {
 public:
  explicit Launch(const ChildOptions& options) : options_(options) {
    if (options.arguments.empty()) throw std::invalid_argument("no program to run");
    for (const std::string& argument : options.arguments) {
      argv_.push_back(const_cast<char*>(argument.c_str()));
    }
    argv_.push_back(nullptr);
    environment_ = options.environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view name = NameOf(*entry);
      if (!Contains(options.environment, name) && !Contains(options.unsetNames, name)) {
        environment_.emplace_back(*entry);
      }
    }
    for (std::string& variable : environment_) envp_.push_back(variable.data());
    envp_.push_back(nullptr);
  }

  // In the child: its own directory, no core file if it crashes, SIGPIPE and
  // SIGXFSZ as a shell leaves them, the limit on file sizes, the hang guard
  // (an alarm survives the exec), then the program.
  [[noreturn]] void Exec() const {
    if (!options_.workingDirectory.empty() && chdir(options_.workingDirectory.c_str()) != 0) {
      _exit(126);
    }
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    signal(SIGPIPE, SIG_DFL);
    if (options_.fileSizeLimit >= 0) {
      const auto bytes = static_cast<rlim_t>(options_.fileSizeLimit);
      const rlimit fileSize = {bytes, bytes};
      // SIGXFSZ as a shell leaves it: the program must ignore it itself for
      // the write that crosses the limit to stop short.
      signal(SIGXFSZ, SIG_DFL);
      if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) _exit(126);
    }
    if (options_.hangGuardSeconds > 0) alarm(options_.hangGuardSeconds);
    execve(argv_[0], argv_.data(), envp_.data());
    _exit(127);
  }

 private:
  const ChildOptions& options_;
  std::vector<char*> argv_;
  std::vector<std::string> environment_;
  std::vector<char*> envp_;
};

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::runtime_error("cannot write the program's input");
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Appends what can be read now; false at the end: 0 at the end of a pipe,
// EIO on a terminal whose last user has left.
bool ReadSome(int fd, std::string& text) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    return false;
  }
}

// Reads both pipes as the program writes them, so that neither fills up; a
// pipe given as -1 is not read.
void ReadBoth(int outFd, std::string& out, int errFd, std::string& err) {
  pollfd watched[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* texts[2] = {&out, &err};
  int open = (outFd >= 0 ? 1 : 0) + (errFd >= 0 ? 1 : 0);
  while (open > 0) {
    if (poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("cannot read the program's output");
    }
    for (int i = 0; i < 2; ++i) {
      if (watched[i].revents == 0) continue;
      if (!ReadSome(watched[i].fd, *texts[i])) {
        watched[i].fd = -1;  // poll passes over it from now on
        --open;
      }
    }
  }
}

void Await(pid_t child, ChildRun& run) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for the program");
  }
  run.exited = WIFEXITED(status);
  if (run.exited) run.exitCode = WEXITSTATUS(status);
}

}  // namespace

ChildRun RunChild(const ChildOptions& options) {
  const Launch launch(options);
  std::FILE* inputFile = std::tmpfile();
  if (inputFile == nullptr) throw std::runtime_error("cannot make the input file");
  const int inputFd = fileno(inputFile);
  WriteAll(inputFd, options.input);
  lseek(inputFd, 0, SEEK_SET);
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("cannot make the pipes");
  // Closed before the program starts, so that no reader is left for its first write.
  if (options.output != OutputTo::Pipe) {
    close(out[0]);
    out[0] = -1;
  }
  const std::string outputFile =
      options.workingDirectory.empty() || options.outputFile.starts_with('/')
          ? options.outputFile
          : options.workingDirectory + "/" + options.outputFile;

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start the program");
  if (child == 0) {
    dup2(inputFd, STDIN_FILENO);
    if (options.output == OutputTo::File) {
      const int file = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (file < 0) _exit(126);
      dup2(file, STDOUT_FILENO);
      close(file);
    } else {
      dup2(out[1], STDOUT_FILENO);
    }
    dup2(err[1], STDERR_FILENO);
    for (int fd : {out[0], out[1], err[0], err[1]}) {
      if (fd >= 0) close(fd);
    }
    launch.Exec();
  }
  close(out[1]);
  close(err[1]);
  ChildRun run;
  ReadBoth(out[0], run.out, err[0], run.err);
  if (out[0] >= 0) close(out[0]);
  close(err[0]);
  Await(child, run);
  // The program shared the file's offset, so it shows how far it read.
  run.inputRead = lseek(inputFd, 0, SEEK_CUR);
  std::fclose(inputFile);
  return run;
}

TerminalChild StartOnTerminal(const ChildOptions& options, int rows, int columns) {
  const Launch launch(options);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  TerminalChild child;
  child.pid = forkpty(&child.terminal, nullptr, nullptr, rows > 0 ? &size : nullptr);
  if (child.pid < 0) throw std::runtime_error("cannot start the program on a terminal");
  if (child.pid == 0) launch.Exec();
  return child;
}

ChildRun RunOnTerminal(const ChildOptions& options, std::string_view typed) {
  const TerminalChild child = StartOnTerminal(options);
  ChildRun run;
  WriteAll(child.terminal, typed);
  while (ReadSome(child.terminal, run.out)) {
  }
  close(child.terminal);
  Await(child.pid, run);
  return run;
}

}  // namespace kalidrox::support
