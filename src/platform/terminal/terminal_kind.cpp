#include "platform/terminal/terminal_kind.h"

namespace kalidrox {

TerminalKind TerminalKindOf(std::string_view terminal_name) {
  if (terminal_name.starts_with("linux")) return TerminalKind::kLinux;
  if (terminal_name.starts_with("screen") || terminal_name.starts_with("tmux")) {
    return TerminalKind::kScreen;
  }
  return TerminalKind::kXterm;
}

}  // namespace kalidrox
