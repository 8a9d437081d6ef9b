#include <unistd.h>

#include <string_view>
#include <vector>

#include "askkey/ask_key.h"
#include "askkey/standard_streams.h"

// Waits for one of the characters given as arguments and ends with its
// position as the exit code, for command scripts to branch on.
int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  kalidrox::StandardStreams streams(STDIN_FILENO, STDOUT_FILENO);
  return kalidrox::AskKey(arguments, streams);
}
