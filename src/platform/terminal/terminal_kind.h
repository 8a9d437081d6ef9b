#pragma once

#include <string_view>

namespace kalidrox {

// The families of terminals whose keys send conflicting bytes.
enum class TerminalKind {
  kXterm,   // xterm and its many imitators; also anything unrecognised
  kScreen,  // GNU screen and tmux
  kLinux,   // the Linux virtual console
};

// The family of a terminfo name such as "tmux-256color" or "linux".
TerminalKind TerminalKindOf(std::string_view terminal_name);

}  // namespace kalidrox
