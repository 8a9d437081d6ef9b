/*
 * Runs a program in one of two ways: TimeRun spawns it on plain files and clocks it to its exit,
 * while TerminalOutput starts it on a pseudo-terminal and gathers its output until it falls
 * silent. Both reap the child through Wait.
 */
#include "bench/support/program_timing.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "support/child_process.h"

extern char** environ;

namespace kalidrox::support {
namespace {

using Clock = std::chrono::steady_clock;

// Output stops being awaited after this long without a byte.
constexpr int kQuietMilliseconds = 300;

std::vector<char*> Argv(const std::vector<std::string>& arguments) {
  // The pointers borrow the strings' buffers, so the arguments must outlive the result unchanged.
  // The closing null marks the end of the list for posix_spawn.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  return argv;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

int Wait(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal may interrupt the wait with EINTR; the child is then still unreaped, so the loop
    // waits again.
    if (errno != EINTR) throw std::runtime_error("cannot wait for the program");
  }
  return status;
}

}  // namespace

std::string ProgramPath(const char* variable, const char* builtPath) {
  const char* named = std::getenv(variable);
  // A variable set to an empty string counts as unset.
  return named != nullptr && *named != '\0' ? named : builtPath;
}

double TimeRun(const std::vector<std::string>& arguments, const std::string& inputPath) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv = Argv(arguments);
  // Started after the file actions and argv are ready, so the figure holds process creation and
  // the run, not this preparation.
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int error = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawn returns its error number instead of setting errno.
  if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
  const int status = Wait(child);
  const double seconds = SecondsSince(start);
  // A child ended by a signal has no exit status, so WIFEXITED is tested first.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(arguments[0] + " failed");
  }
  return seconds;
}

std::string TerminalOutput(const std::vector<std::string>& arguments) {
  support::ChildOptions options;
  options.arguments = arguments;
  options.environment = {"TERM=xterm-256color", "LC_ALL=C.UTF-8"};
  options.unsetNames = {"LINES", "COLUMNS"};
  const support::TerminalChild child = support::StartOnTerminal(options, 25, 80);
  std::string output;
  char buffer[1 << 16];
  for (;;) {
    pollfd ready{child.terminal, POLLIN, 0};
    // Each arrival starts the 300 ms afresh; 0 means the time ran out, a negative value an error.
    if (poll(&ready, 1, kQuietMilliseconds) <= 0) break;
    const ssize_t got = read(child.terminal, buffer, sizeof buffer);
    if (got <= 0) break;
    output.append(buffer, static_cast<std::size_t>(got));
  }
  // SIGKILL cannot be caught, so the wait that follows does not depend on the program's
  // cooperation.
  kill(child.pid, SIGKILL);
  Wait(child.pid);
  close(child.terminal);
  return output;
}

}  // namespace kalidrox::support
