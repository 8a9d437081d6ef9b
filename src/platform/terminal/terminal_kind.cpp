/*
 * Sorts a terminal name by its prefix; a name that matches none, even an empty one, gives Xterm.
 */
#include "platform/terminal/terminal_kind.h"

namespace kalidrox {

TerminalKind TerminalKindOf(std::string_view terminalName) {
  if (terminalName.starts_with("linux")) return TerminalKind::Linux;
  if (terminalName.starts_with("screen") || terminalName.starts_with("tmux")) {
    return TerminalKind::Screen;
  }
  return TerminalKind::Xterm;
}

}  // namespace kalidrox
