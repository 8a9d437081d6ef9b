/*
 * Finds which named key a parsed escape sequence stands for, and turns a named key with modifier
 * bits into one PC key. Sequences are compared by introducer, number and final byte, and a
 * terminal family's own table is searched before the table the families share. The tables are
 * constant data, so there is no state and no order of calls to keep. An entry's impliedModifiers
 * are only handed back with it: the lookup does not apply them, nor does it see the modifier
 * parameter.
 */
#include "platform/terminal/key_sequences.h"

#include <array>
#include <span>

namespace kalidrox {
namespace {

using enum Introducer;
using enum NamedKey;

// What every family sends alike: xterm's and VT220's cursor, editing and
// function keys, with xterm's modifier parameter where it has one.
constexpr KeySequence kCommon[] = {
    {Csi, 1, 'A', Up, 0},          {Csi, 1, 'B', Down, 0},        {Csi, 1, 'C', Right, 0},
    {Csi, 1, 'D', Left, 0},        {Ss3, 1, 'A', Up, 0},          {Ss3, 1, 'B', Down, 0},
    {Ss3, 1, 'C', Right, 0},       {Ss3, 1, 'D', Left, 0},        {Csi, 1, 'H', Home, 0},
    {Csi, 1, 'F', End, 0},         {Ss3, 1, 'H', Home, 0},        {Ss3, 1, 'F', End, 0},
    {Csi, 1, '~', Home, 0},        {Csi, 2, '~', Insert, 0},      {Csi, 3, '~', Delete, 0},
    {Csi, 4, '~', End, 0},         {Csi, 5, '~', PageUp, 0},      {Csi, 6, '~', PageDown, 0},
    {Csi, 7, '~', Home, 0},        {Csi, 8, '~', End, 0},         {Ss3, 1, 'P', F1, 0},
    {Ss3, 1, 'Q', F2, 0},          {Ss3, 1, 'R', F3, 0},          {Ss3, 1, 'S', F4, 0},
    {Csi, 1, 'P', F1, 0},          {Csi, 1, 'Q', F2, 0},          {Csi, 1, 'R', F3, 0},
    {Csi, 1, 'S', F4, 0},          {Csi, 11, '~', F1, 0},         {Csi, 12, '~', F2, 0},
    {Csi, 13, '~', F3, 0},         {Csi, 14, '~', F4, 0},         {Csi, 15, '~', F5, 0},
    {Csi, 17, '~', F6, 0},         {Csi, 18, '~', F7, 0},         {Csi, 19, '~', F8, 0},
    {Csi, 20, '~', F9, 0},         {Csi, 21, '~', F10, 0},        {Csi, 23, '~', F11, 0},
    {Csi, 24, '~', F12, 0},        {Csi, 1, 'Z', BackTab, 0},     {Ss3, 1, 'M', KeypadEnter, 0},
    {Ss3, 1, 'j', KeypadStar, 0},  {Ss3, 1, 'm', KeypadMinus, 0}, {Ss3, 1, 'k', KeypadPlus, 0},
    {Ss3, 1, 'o', KeypadSlash, 0},
};

// xterm's VT220 keyboard (and rxvt) send Shift+F3-F10 as F13-F20; Shift+F1
// and Shift+F2 are F11 and F12 there.
constexpr KeySequence kXterm[] = {
    {Csi, 25, '~', F3, kShiftBit}, {Csi, 26, '~', F4, kShiftBit},  {Csi, 28, '~', F5, kShiftBit},
    {Csi, 29, '~', F6, kShiftBit}, {Csi, 31, '~', F7, kShiftBit},  {Csi, 32, '~', F8, kShiftBit},
    {Csi, 33, '~', F9, kShiftBit}, {Csi, 34, '~', F10, kShiftBit},
};

// tmux (before 3.2, or with xterm-keys off) and screen number the shifted
// function keys from F1.
constexpr KeySequence kScreen[] = {
    {Csi, 25, '~', F1, kShiftBit}, {Csi, 26, '~', F2, kShiftBit}, {Csi, 28, '~', F3, kShiftBit},
    {Csi, 29, '~', F4, kShiftBit}, {Csi, 31, '~', F5, kShiftBit}, {Csi, 32, '~', F6, kShiftBit},
    {Csi, 33, '~', F7, kShiftBit}, {Csi, 34, '~', F8, kShiftBit},
};

// The Linux console: F1-F5 as ESC [ [ A-E, and its keymap's F13-F20 on
// Shift+F3-F10.
constexpr KeySequence kLinux[] = {
    {LinuxFunction, 1, 'A', F1, 0}, {LinuxFunction, 1, 'B', F2, 0}, {LinuxFunction, 1, 'C', F3, 0},
    {LinuxFunction, 1, 'D', F4, 0}, {LinuxFunction, 1, 'E', F5, 0}, {Csi, 25, '~', F3, kShiftBit},
    {Csi, 26, '~', F4, kShiftBit},  {Csi, 28, '~', F5, kShiftBit},  {Csi, 29, '~', F6, kShiftBit},
    {Csi, 31, '~', F7, kShiftBit},  {Csi, 32, '~', F8, kShiftBit},  {Csi, 33, '~', F9, kShiftBit},
    {Csi, 34, '~', F10, kShiftBit},
};

// The spans view constant arrays of static storage, so a pointer into them stays valid for the
// whole run. Number 25 shows why the families are kept apart: it is Shift+F3 for Xterm and Linux
// but Shift+F1 for Screen.
std::span<const KeySequence> OwnTable(TerminalKind kind) {
  switch (kind) {
    case TerminalKind::Xterm:
      return kXterm;
    case TerminalKind::Screen:
      return kScreen;
    case TerminalKind::Linux:
      return kLinux;
  }
  // A kind without a case gets an empty table, and so the common keys alone.
  return {};
}

// All three parts must match and the first match wins, so a duplicate later in the same table
// would never be found.
const KeySequence* Find(std::span<const KeySequence> table, Introducer introducer, int number,
                        char final) {
  for (const KeySequence& entry : table) {
    if (entry.introducer == introducer && entry.number == number && entry.final == final) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

Key PcKeyOf(NamedKey key, unsigned modifiers) {
  // Meta counts as Alt. Shift+Ctrl is 1 + 4 = 5: 5 & 10 is 0, so this test fails and the Ctrl test
  // takes it before Shift is looked at.
  if (modifiers & (kAltBit | kMetaBit)) return PcKey(key, Modifier::Alt);
  if (modifiers & kCtrlBit) return PcKey(key, Modifier::Ctrl);
  if (modifiers & kShiftBit) return PcKey(key, Modifier::Shift);
  return PcKey(key);
}

const KeySequence* FindKeySequence(TerminalKind kind, Introducer introducer, int number,
                                   char final) {
  // No own entry repeats a common one at present; the order matters once one does, as the family's
  // meaning then wins.
  if (const KeySequence* own = Find(OwnTable(kind), introducer, number, final)) return own;
  return Find(kCommon, introducer, number, final);
}

}  // namespace kalidrox
