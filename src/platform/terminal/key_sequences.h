#pragma once

#include <cstdint>

#include "platform/key.h"
#include "platform/pc_keyboard.h"
#include "platform/terminal/terminal_kind.h"

namespace kalidrox {

// Modifier bits as xterm counts them (its modifier parameter minus one).
inline constexpr unsigned kShiftBit = 1;
inline constexpr unsigned kAltBit = 2;
inline constexpr unsigned kCtrlBit = 4;
inline constexpr unsigned kMetaBit = 8;

// The PC BIOS key for a named key held with modifiers. The PC had one code
// per key for each of Shift, Ctrl and Alt; when several are held, Alt wins
// over Ctrl and Ctrl over Shift.
Key PcKeyOf(NamedKey key, unsigned modifiers);

// How an escape sequence begins.
enum class Introducer : std::uint8_t {
  Csi,            // ESC [
  Ss3,            // ESC O
  LinuxFunction,  // ESC [ [, the Linux console's F1-F5
};

// The parsed shape of a sequence that a key sends: ESC [ 1 ; 5 A is
// (Csi, 1, 'A') with the modifier parameter 5 kept apart.
struct KeySequence {
  Introducer introducer;
  int number;  // first parameter, 1 when absent
  char final;  // the final byte
  NamedKey key;
  unsigned impliedModifiers;  // modifiers the sequence itself stands for
};

// The sequence in the family's table, or nullptr for an unknown one.
const KeySequence* FindKeySequence(TerminalKind kind, Introducer introducer, int number,
                                   char final);

}  // namespace kalidrox
