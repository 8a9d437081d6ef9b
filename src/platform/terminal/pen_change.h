#pragma once

#include <optional>
#include <string>

#include "platform/terminal/cell_style.h"
#include "platform/terminal/terminal_capabilities.h"

namespace kalidrox {

// The attributes in force on the terminal.
struct Pen {
  CellStyle style;
  bool lineSet = false;  // the alternate character set
  friend bool operator==(const Pen&, const Pen&) = default;
};

// The bytes that turn the pen `from` (nullopt: not known) into `to`: only
// what differs; everything off first when something must go off that has
// no way off of its own.
std::string PenChange(const std::optional<Pen>& from, const Pen& to,
                      const TerminalCapabilities& terminal);

// The bytes that put every attribute off, the alternate character set
// included, whatever the pen was.
std::string PlainPen(const std::optional<Pen>& from, const TerminalCapabilities& terminal);

}  // namespace kalidrox
