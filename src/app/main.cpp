#include "platform/terminal/terminal_host.h"
#include "shell/main_cycle.h"

// KALIDROX takes no command-line arguments and reads no environment.
int main() {
  kalidrox::TerminalHost host;
  return kalidrox::RunKalidrox(host);
}
