#include "platform/terminal/pen_change.h"

namespace kalidrox {
namespace {

bool NeedsPlainFirst(const Pen& from, const Pen& to, const TerminalCapabilities& terminal) {
  const CellStyle& a = from.style;
  const CellStyle& b = to.style;
  if ((a.bold && !b.bold) || (a.blink && !b.blink) || (a.reverse && !b.reverse)) return true;
  const bool ownColoursBack = (a.foreground != kOwnColour && b.foreground == kOwnColour) ||
                              (a.background != kOwnColour && b.background == kOwnColour);
  return ownColoursBack && terminal.defaultColours.empty();
}

}  // namespace

std::string PlainPen(const std::optional<Pen>& from, const TerminalCapabilities& terminal) {
  // Some terminals keep the line set through sgr0.
  std::string bytes = !from || from->lineSet ? terminal.exitLines : std::string();
  return bytes + terminal.plainAttributes;
}

std::string PenChange(const std::optional<Pen>& from, const Pen& to,
                      const TerminalCapabilities& terminal) {
  if (from == to) return {};
  std::string bytes;
  Pen pen;
  if (!from || NeedsPlainFirst(*from, to, terminal)) {
    bytes = PlainPen(from, terminal);
  } else {
    pen = *from;
    const bool foregroundBack = pen.style.foreground != kOwnColour && to.style.foreground == kOwnColour;
    const bool backgroundBack = pen.style.background != kOwnColour && to.style.background == kOwnColour;
    if (foregroundBack || backgroundBack) {
      bytes += terminal.defaultColours;
      pen.style.foreground = pen.style.background = kOwnColour;
    }
  }
  if (to.style.bold && !pen.style.bold) bytes += terminal.bold;
  if (to.style.blink && !pen.style.blink) bytes += terminal.blink;
  if (to.style.reverse && !pen.style.reverse) bytes += terminal.reverse;
  if (to.style.foreground != pen.style.foreground) {
    bytes += terminal.foreground[static_cast<std::size_t>(to.style.foreground)];
  }
  if (to.style.background != pen.style.background) {
    bytes += terminal.background[static_cast<std::size_t>(to.style.background)];
  }
  if (to.lineSet != pen.lineSet) bytes += to.lineSet ? terminal.enterLines : terminal.exitLines;
  return bytes;
}

}  // namespace kalidrox
