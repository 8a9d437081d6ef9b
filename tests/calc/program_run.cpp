#include "calc/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace kalidrox::testing {
namespace {

namespace fs = std::filesystem;

void MakeFile(const fs::path& directory, const std::string& name, const std::string& content) {
  const fs::path path = directory / name;
  if (name.ends_with('/')) {
    fs::create_directories(path);
    return;
  }
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ProgramRun RunCalc(const std::vector<std::string>& arguments, const std::string& input,
                   const std::vector<std::pair<std::string, std::string>>& files) {
  std::string pattern = (fs::temp_directory_path() / "kalidrox-calc-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  const fs::path directory = pattern;
  for (const auto& [name, content] : files) MakeFile(directory, name, content);
  MakeFile(directory, ".stdin", input);

  std::vector<char*> argv;
  std::string program = KALIDROX_CALC_PROGRAM;
  argv.push_back(program.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    const int in = open(".stdin", O_RDONLY);
    const int out = open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ProgramRun run;
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(directory / ".stdout");
  run.err = ReadFile(directory / ".stderr");
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    const std::string name = fs::relative(entry.path(), directory).string();
    if (name == ".stdin" || name == ".stdout" || name == ".stderr") continue;
    run.files[entry.is_directory() ? name + "/" : name] =
        entry.is_regular_file() ? ReadFile(entry.path()) : "";
  }
  fs::remove_all(directory);
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace kalidrox::testing
