#include "platform/terminal/key_sequences.h"

#include <array>
#include <span>

namespace kalidrox {
namespace {

struct PcCodes {
  Key plain, shift, ctrl, alt;
};

constexpr Key Scan(int scan) { return Key{0, static_cast<std::uint8_t>(scan)}; }

constexpr PcCodes Grey(int plain, int ctrl, int alt) {
  return {Scan(plain), Scan(plain), Scan(ctrl), Scan(alt)};
}

constexpr PcCodes Function(int number) {
  if (number <= 10) {
    return {Scan(58 + number), Scan(83 + number), Scan(93 + number), Scan(103 + number)};
  }
  const int twelve = number - 11;  // 0 for F11, 1 for F12
  return {Scan(133 + twelve), Scan(135 + twelve), Scan(137 + twelve), Scan(139 + twelve)};
}

// The enhanced PC keyboard's (character, scan) codes, indexed by NamedKey.
constexpr std::array<PcCodes, 28> kPcCodes = {{
    Grey(72, 141, 152),  // Up
    Grey(80, 145, 160),  // Down
    Grey(75, 115, 155),  // Left
    Grey(77, 116, 157),  // Right
    Grey(71, 119, 151),  // Home
    Grey(79, 117, 159),  // End
    Grey(73, 132, 153),  // PgUp
    Grey(81, 118, 161),  // PgDn
    Grey(82, 146, 162),  // Ins
    Grey(83, 147, 163),  // Del
    Function(1), Function(2), Function(3), Function(4), Function(5), Function(6),
    Function(7), Function(8), Function(9), Function(10), Function(11), Function(12),
    {Scan(15), Scan(15), Scan(15), Scan(15)},                // Shift+Tab
    {Key{13, 28}, Key{13, 28}, Key{10, 28}, Scan(166)},      // keypad Enter
    {Key{42, 55}, Key{42, 55}, Scan(150), Scan(55)},         // keypad *
    {Key{45, 74}, Key{45, 74}, Scan(142), Scan(74)},         // keypad -
    {Key{43, 78}, Key{43, 78}, Scan(144), Scan(78)},         // keypad +
    {Key{47, 53}, Key{47, 53}, Scan(149), Scan(164)},        // keypad /
}};

using enum Introducer;
using enum NamedKey;

// What every family sends alike: xterm's and VT220's cursor, editing and
// function keys, with xterm's modifier parameter where it has one.
constexpr KeySequence kCommon[] = {
    {Csi, 1, 'A', Up, 0},          {Csi, 1, 'B', Down, 0},
    {Csi, 1, 'C', Right, 0},       {Csi, 1, 'D', Left, 0},
    {Ss3, 1, 'A', Up, 0},          {Ss3, 1, 'B', Down, 0},
    {Ss3, 1, 'C', Right, 0},       {Ss3, 1, 'D', Left, 0},
    {Csi, 1, 'H', Home, 0},        {Csi, 1, 'F', End, 0},
    {Ss3, 1, 'H', Home, 0},        {Ss3, 1, 'F', End, 0},
    {Csi, 1, '~', Home, 0},        {Csi, 2, '~', Insert, 0},
    {Csi, 3, '~', Delete, 0},      {Csi, 4, '~', End, 0},
    {Csi, 5, '~', PageUp, 0},      {Csi, 6, '~', PageDown, 0},
    {Csi, 7, '~', Home, 0},        {Csi, 8, '~', End, 0},
    {Ss3, 1, 'P', F1, 0},          {Ss3, 1, 'Q', F2, 0},
    {Ss3, 1, 'R', F3, 0},          {Ss3, 1, 'S', F4, 0},
    {Csi, 1, 'P', F1, 0},          {Csi, 1, 'Q', F2, 0},
    {Csi, 1, 'R', F3, 0},          {Csi, 1, 'S', F4, 0},
    {Csi, 11, '~', F1, 0},         {Csi, 12, '~', F2, 0},
    {Csi, 13, '~', F3, 0},         {Csi, 14, '~', F4, 0},
    {Csi, 15, '~', F5, 0},         {Csi, 17, '~', F6, 0},
    {Csi, 18, '~', F7, 0},         {Csi, 19, '~', F8, 0},
    {Csi, 20, '~', F9, 0},         {Csi, 21, '~', F10, 0},
    {Csi, 23, '~', F11, 0},        {Csi, 24, '~', F12, 0},
    {Csi, 1, 'Z', BackTab, 0},
    {Ss3, 1, 'M', KeypadEnter, 0}, {Ss3, 1, 'j', KeypadStar, 0},
    {Ss3, 1, 'm', KeypadMinus, 0}, {Ss3, 1, 'k', KeypadPlus, 0},
    {Ss3, 1, 'o', KeypadSlash, 0},
};

// xterm's VT220 keyboard (and rxvt) send Shift+F3-F10 as F13-F20; Shift+F1
// and Shift+F2 are F11 and F12 there.
constexpr KeySequence kXterm[] = {
    {Csi, 25, '~', F3, kShiftBit}, {Csi, 26, '~', F4, kShiftBit},
    {Csi, 28, '~', F5, kShiftBit}, {Csi, 29, '~', F6, kShiftBit},
    {Csi, 31, '~', F7, kShiftBit}, {Csi, 32, '~', F8, kShiftBit},
    {Csi, 33, '~', F9, kShiftBit}, {Csi, 34, '~', F10, kShiftBit},
};

// tmux (before 3.2, or with xterm-keys off) and screen number the shifted
// function keys from F1.
constexpr KeySequence kScreen[] = {
    {Csi, 25, '~', F1, kShiftBit}, {Csi, 26, '~', F2, kShiftBit},
    {Csi, 28, '~', F3, kShiftBit}, {Csi, 29, '~', F4, kShiftBit},
    {Csi, 31, '~', F5, kShiftBit}, {Csi, 32, '~', F6, kShiftBit},
    {Csi, 33, '~', F7, kShiftBit}, {Csi, 34, '~', F8, kShiftBit},
};

// The Linux console: F1-F5 as ESC [ [ A-E, and its keymap's F13-F20 on
// Shift+F3-F10.
constexpr KeySequence kLinux[] = {
    {LinuxFunction, 1, 'A', F1, 0}, {LinuxFunction, 1, 'B', F2, 0},
    {LinuxFunction, 1, 'C', F3, 0}, {LinuxFunction, 1, 'D', F4, 0},
    {LinuxFunction, 1, 'E', F5, 0},
    {Csi, 25, '~', F3, kShiftBit},  {Csi, 26, '~', F4, kShiftBit},
    {Csi, 28, '~', F5, kShiftBit},  {Csi, 29, '~', F6, kShiftBit},
    {Csi, 31, '~', F7, kShiftBit},  {Csi, 32, '~', F8, kShiftBit},
    {Csi, 33, '~', F9, kShiftBit},  {Csi, 34, '~', F10, kShiftBit},
};

std::span<const KeySequence> OwnTable(TerminalKind kind) {
  switch (kind) {
    case TerminalKind::Xterm: return kXterm;
    case TerminalKind::Screen: return kScreen;
    case TerminalKind::Linux: return kLinux;
  }
  return {};
}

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
  const PcCodes& codes = kPcCodes[static_cast<std::size_t>(key)];
  if (modifiers & (kAltBit | kMetaBit)) return codes.alt;
  if (modifiers & kCtrlBit) return codes.ctrl;
  if (modifiers & kShiftBit) return codes.shift;
  return codes.plain;
}

const KeySequence* FindKeySequence(TerminalKind kind, Introducer introducer, int number,
                                   char final) {
  if (const KeySequence* own = Find(OwnTable(kind), introducer, number, final)) return own;
  return Find(kCommon, introducer, number, final);
}

}  // namespace kalidrox
