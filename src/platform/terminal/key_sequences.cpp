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
    {kCsi, 1, 'A', kUp, 0},          {kCsi, 1, 'B', kDown, 0},
    {kCsi, 1, 'C', kRight, 0},       {kCsi, 1, 'D', kLeft, 0},
    {kSs3, 1, 'A', kUp, 0},          {kSs3, 1, 'B', kDown, 0},
    {kSs3, 1, 'C', kRight, 0},       {kSs3, 1, 'D', kLeft, 0},
    {kCsi, 1, 'H', kHome, 0},        {kCsi, 1, 'F', kEnd, 0},
    {kSs3, 1, 'H', kHome, 0},        {kSs3, 1, 'F', kEnd, 0},
    {kCsi, 1, '~', kHome, 0},        {kCsi, 2, '~', kInsert, 0},
    {kCsi, 3, '~', kDelete, 0},      {kCsi, 4, '~', kEnd, 0},
    {kCsi, 5, '~', kPageUp, 0},      {kCsi, 6, '~', kPageDown, 0},
    {kCsi, 7, '~', kHome, 0},        {kCsi, 8, '~', kEnd, 0},
    {kSs3, 1, 'P', kF1, 0},          {kSs3, 1, 'Q', kF2, 0},
    {kSs3, 1, 'R', kF3, 0},          {kSs3, 1, 'S', kF4, 0},
    {kCsi, 1, 'P', kF1, 0},          {kCsi, 1, 'Q', kF2, 0},
    {kCsi, 1, 'R', kF3, 0},          {kCsi, 1, 'S', kF4, 0},
    {kCsi, 11, '~', kF1, 0},         {kCsi, 12, '~', kF2, 0},
    {kCsi, 13, '~', kF3, 0},         {kCsi, 14, '~', kF4, 0},
    {kCsi, 15, '~', kF5, 0},         {kCsi, 17, '~', kF6, 0},
    {kCsi, 18, '~', kF7, 0},         {kCsi, 19, '~', kF8, 0},
    {kCsi, 20, '~', kF9, 0},         {kCsi, 21, '~', kF10, 0},
    {kCsi, 23, '~', kF11, 0},        {kCsi, 24, '~', kF12, 0},
    {kCsi, 1, 'Z', kBackTab, 0},
    {kSs3, 1, 'M', kKeypadEnter, 0}, {kSs3, 1, 'j', kKeypadStar, 0},
    {kSs3, 1, 'm', kKeypadMinus, 0}, {kSs3, 1, 'k', kKeypadPlus, 0},
    {kSs3, 1, 'o', kKeypadSlash, 0},
};

// xterm's VT220 keyboard (and rxvt) send Shift+F3-F10 as F13-F20; Shift+F1
// and Shift+F2 are F11 and F12 there.
constexpr KeySequence kXterm[] = {
    {kCsi, 25, '~', kF3, kShiftBit}, {kCsi, 26, '~', kF4, kShiftBit},
    {kCsi, 28, '~', kF5, kShiftBit}, {kCsi, 29, '~', kF6, kShiftBit},
    {kCsi, 31, '~', kF7, kShiftBit}, {kCsi, 32, '~', kF8, kShiftBit},
    {kCsi, 33, '~', kF9, kShiftBit}, {kCsi, 34, '~', kF10, kShiftBit},
};

// tmux (before 3.2, or with xterm-keys off) and screen number the shifted
// function keys from F1.
constexpr KeySequence kScreen[] = {
    {kCsi, 25, '~', kF1, kShiftBit}, {kCsi, 26, '~', kF2, kShiftBit},
    {kCsi, 28, '~', kF3, kShiftBit}, {kCsi, 29, '~', kF4, kShiftBit},
    {kCsi, 31, '~', kF5, kShiftBit}, {kCsi, 32, '~', kF6, kShiftBit},
    {kCsi, 33, '~', kF7, kShiftBit}, {kCsi, 34, '~', kF8, kShiftBit},
};

// The Linux console: F1-F5 as ESC [ [ A-E, and its keymap's F13-F20 on
// Shift+F3-F10.
constexpr KeySequence kLinux[] = {
    {kLinuxFunction, 1, 'A', kF1, 0}, {kLinuxFunction, 1, 'B', kF2, 0},
    {kLinuxFunction, 1, 'C', kF3, 0}, {kLinuxFunction, 1, 'D', kF4, 0},
    {kLinuxFunction, 1, 'E', kF5, 0},
    {kCsi, 25, '~', kF3, kShiftBit},  {kCsi, 26, '~', kF4, kShiftBit},
    {kCsi, 28, '~', kF5, kShiftBit},  {kCsi, 29, '~', kF6, kShiftBit},
    {kCsi, 31, '~', kF7, kShiftBit},  {kCsi, 32, '~', kF8, kShiftBit},
    {kCsi, 33, '~', kF9, kShiftBit},  {kCsi, 34, '~', kF10, kShiftBit},
};

std::span<const KeySequence> OwnTable(TerminalKind kind) {
  switch (kind) {
    case TerminalKind::kXterm: return kXterm;
    case TerminalKind::kScreen: return kScreen;
    case TerminalKind::kLinux: return kLinux;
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
