/*
 * Builds the control strings that take the terminal from one set of attributes to another.
 * PenChange either starts from PlainPen or keeps the known pen, then adds what is still missing.
 * Nothing is written here: the caller sends the bytes and remembers the new pen.
 */
#include "platform/terminal/pen_change.h"

namespace kalidrox {
namespace {

// The terminal's own foreground or background comes back, which only op or
// sgr0 can bring.
bool OwnColourBack(const CellStyle& from, const CellStyle& to) {
  return (from.foreground != kOwnColour && to.foreground == kOwnColour) ||
         (from.background != kOwnColour && to.background == kOwnColour);
}

bool NeedsPlainFirst(const Pen& from, const Pen& to, const TerminalCapabilities& terminal) {
  const CellStyle& a = from.style;
  const CellStyle& b = to.style;
  // Bold, blink and reverse have no single way off here, so losing one of them means starting from
  // plain.
  if ((a.bold && !b.bold) || (a.blink && !b.blink) || (a.reverse && !b.reverse)) return true;
  return OwnColourBack(a, b) && terminal.defaultColours.empty();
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
  // Tracks what the terminal has after the bytes so far. A default Pen has to match the state
  // PlainPen leaves.
  Pen pen;
  if (!from || NeedsPlainFirst(*from, to, terminal)) {
    bytes = PlainPen(from, terminal);
  } else {
    pen = *from;
    if (OwnColourBack(pen.style, to.style)) {
      bytes += terminal.defaultColours;
      // defaultColours resets both colours, so one that was to stay differs again and is sent anew
      // below.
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
