#include "askkey/program_run.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace kalidrox::testing {

namespace {

// A program that never ends would hang the test run; the alarm survives exec.
constexpr unsigned kHangGuardSeconds = 10;

[[noreturn]] void ExecProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(ASKKEY_PROGRAM));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  alarm(kHangGuardSeconds);
  execv(ASKKEY_PROGRAM, argv.data());
  _exit(127);
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[256];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      // 0 at the end of a pipe; EIO on a terminal whose last user left.
      return text;
    }
  }
}

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::runtime_error("cannot write the program's input");
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void Await(pid_t child, ProgramRun& run) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for the program");
  }
  run.exited = WIFEXITED(status);
  if (run.exited) run.exitCode = WEXITSTATUS(status);
}

}  // namespace

ProgramRun RunWithInputFile(const std::vector<std::string>& arguments, std::string_view input) {
  std::FILE* inputFile = std::tmpfile();
  if (inputFile == nullptr) throw std::runtime_error("cannot create the input file");
  const int inputFd = fileno(inputFile);
  WriteAll(inputFd, input);
  lseek(inputFd, 0, SEEK_SET);

  int outputPipe[2];
  if (pipe(outputPipe) != 0) throw std::runtime_error("cannot create the output pipe");

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start the program");
  if (child == 0) {
    dup2(inputFd, STDIN_FILENO);
    dup2(outputPipe[1], STDOUT_FILENO);
    close(outputPipe[0]);
    close(outputPipe[1]);
    ExecProgram(arguments);
  }
  close(outputPipe[1]);

  ProgramRun run;
  run.output = ReadAll(outputPipe[0]);
  close(outputPipe[0]);
  Await(child, run);
  // The child shared the file's offset, so it shows how far it read.
  run.inputRead = lseek(inputFd, 0, SEEK_CUR);
  std::fclose(inputFile);
  return run;
}

ProgramRun RunOnTerminal(const std::vector<std::string>& arguments, std::string_view typed) {
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) throw std::runtime_error("cannot start the program on a terminal");
  if (child == 0) ExecProgram(arguments);

  ProgramRun run;
  WriteAll(terminal, typed);
  run.output = ReadAll(terminal);
  close(terminal);
  Await(child, run);
  return run;
}

}  // namespace kalidrox::testing
