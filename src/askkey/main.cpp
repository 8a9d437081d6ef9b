#include <unistd.h>

#include <csignal>
#include <string_view>
#include <vector>

#include "askkey/ask_key.h"
#include "askkey/standard_streams.h"

// Waits for one of the characters given as arguments and ends with its
// position as the exit code, for command scripts to branch on.
int main(int argc, char** argv) {
  // A bell nobody reads any more (the output was a pipe whose reader left)
  // is skipped; the answer in the exit code is what the script needs.
  std::signal(SIGPIPE, SIG_IGN);
  // Nor does a file-size limit on an output that is a file end it.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  kalidrox::StandardStreams streams(STDIN_FILENO, STDOUT_FILENO);
  return kalidrox::AskKey(arguments, streams);
}
