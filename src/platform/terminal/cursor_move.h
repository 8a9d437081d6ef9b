#pragma once

#include <optional>
#include <string>

#include "platform/terminal/terminal_capabilities.h"

namespace kalidrox {

// A place on the terminal, 1-based.
struct TerminalPlace {
  int column;
  int row;
  friend bool operator==(const TerminalPlace&, const TerminalPlace&) = default;
};

// The shortest bytes that move the terminal's cursor from `from` (nullopt:
// not known, so only an absolute move will do) to `to`; "" when it is
// there already.
std::string CursorMove(const std::optional<TerminalPlace>& from, TerminalPlace to,
                       const TerminalCapabilities& terminal);

}  // namespace kalidrox
