#pragma once

#include <cstdint>

#include "platform/key.h"
#include "platform/terminal/terminal_kind.h"

namespace kalidrox {

// The PC keys that terminals send as escape sequences.
enum class NamedKey : std::uint8_t {
  kUp, kDown, kLeft, kRight, kHome, kEnd, kPageUp, kPageDown, kInsert, kDelete,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kBackTab, kKeypadEnter, kKeypadStar, kKeypadMinus, kKeypadPlus, kKeypadSlash,
};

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
  kCsi,             // ESC [
  kSs3,             // ESC O
  kLinuxFunction,   // ESC [ [, the Linux console's F1-F5
};

// The parsed shape of a sequence that a key sends: ESC [ 1 ; 5 A is
// (kCsi, 1, 'A') with the modifier parameter 5 kept apart.
struct KeySequence {
  Introducer introducer;
  int number;          // first parameter, 1 when absent
  char final;          // the final byte
  NamedKey key;
  unsigned implied_modifiers;  // modifiers the sequence itself stands for
};

// The sequence in the family's table, or nullptr for an unknown one.
const KeySequence* FindKeySequence(TerminalKind kind, Introducer introducer, int number,
                                   char final);

}  // namespace kalidrox
