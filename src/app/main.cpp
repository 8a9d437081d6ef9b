#include <cstdio>
#include <string_view>

#include "platform/terminal/terminal_host.h"
#include "shell/main_cycle.h"

// KALIDROX takes no command-line arguments and reads no environment; only
// `kalidrox --version` says, without starting, which release is installed.
int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::fputs("kalidrox " KALIDROX_VERSION "\n", stdout);
    return 0;
  }
  kalidrox::TerminalHost host;
  return kalidrox::RunKalidrox(host);
}
