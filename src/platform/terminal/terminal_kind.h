#pragma once

#include <string_view>

namespace kalidrox {

// The families of terminals whose keys send conflicting bytes.
enum class TerminalKind {
  Xterm,   // xterm and its many imitators; also anything unrecognised
  Screen,  // GNU screen and tmux
  Linux,   // the Linux virtual console
};

// The family of a terminfo name such as "tmux-256color" or "linux".
TerminalKind TerminalKindOf(std::string_view terminalName);

}  // namespace kalidrox
