#pragma once

#include <array>
#include <cstdint>

#include "platform/key.h"

namespace kalidrox {

// Scan code of a printable ASCII character (32-126) on a US keyboard; 0 for
// any other code.
std::uint8_t ScanCodeOfAscii(std::uint8_t character);

// The key that types a printable ASCII character.
Key KeyOfAscii(char character);

// A key that types no character: only its scan code.
constexpr Key ScanOnly(int scan) { return Key{0, static_cast<std::uint8_t>(scan)}; }

namespace keys {
inline constexpr Key kEnter{13, 28};
inline constexpr Key kEsc{27, 1};
inline constexpr Key kBackspace{8, 14};
inline constexpr Key kTab{9, 15};
inline constexpr Key kCtrlEnter{10, 28};
}  // namespace keys

// The keys of the enhanced PC keyboard that type no character of their own
// (or, on the keypad, one that another key types too).
enum class NamedKey : std::uint8_t {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  BackTab,
  KeypadEnter,
  KeypadStar,
  KeypadMinus,
  KeypadPlus,
  KeypadSlash,
};
inline constexpr std::size_t kNamedKeyCount = static_cast<std::size_t>(NamedKey::KeypadSlash) + 1;

// The modifier a key is held with. The PC had one code per key for each.
enum class Modifier : std::uint8_t { None, Shift, Ctrl, Alt };

namespace pc_codes {

// The (character, scan) codes of one key alone and with each modifier.
struct PcCodes {
  Key plain, shift, ctrl, alt;
};

// The grey cursor and editing keys: Shift does not change them.
constexpr PcCodes Grey(int plain, int ctrl, int alt) {
  return {ScanOnly(plain), ScanOnly(plain), ScanOnly(ctrl), ScanOnly(alt)};
}

// F1-F10 are scan codes 59-68, F11 and F12 are 133 and 134; each has a run
// of its own for Shift, Ctrl and Alt.
constexpr PcCodes Function(int number) {
  if (number <= 10) {
    return {ScanOnly(58 + number), ScanOnly(83 + number), ScanOnly(93 + number),
            ScanOnly(103 + number)};
  }
  const int twelve = number - 11;  // 0 for F11, 1 for F12
  return {ScanOnly(133 + twelve), ScanOnly(135 + twelve), ScanOnly(137 + twelve),
          ScanOnly(139 + twelve)};
}

// Indexed by NamedKey.
inline constexpr auto kPcCodes = std::to_array<PcCodes>({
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
    Function(1),
    Function(2),
    Function(3),
    Function(4),
    Function(5),
    Function(6),
    Function(7),
    Function(8),
    Function(9),
    Function(10),
    Function(11),
    Function(12),
    {ScanOnly(keys::kTab.scan), ScanOnly(keys::kTab.scan), ScanOnly(keys::kTab.scan),
     ScanOnly(keys::kTab.scan)},
    {keys::kEnter, keys::kEnter, keys::kCtrlEnter, ScanOnly(166)},  // keypad Enter
    {Key{42, 55}, Key{42, 55}, ScanOnly(150), ScanOnly(55)},        // keypad *
    {Key{45, 74}, Key{45, 74}, ScanOnly(142), ScanOnly(74)},        // keypad -
    {Key{43, 78}, Key{43, 78}, ScanOnly(144), ScanOnly(78)},        // keypad +
    {Key{47, 53}, Key{47, 53}, ScanOnly(149), ScanOnly(164)},       // keypad /
});
static_assert(kPcCodes.size() == kNamedKeyCount, "one row for each named key");

}  // namespace pc_codes

// The PC BIOS key for a named key held with a modifier.
constexpr Key PcKey(NamedKey key, Modifier modifier = Modifier::None) {
  const pc_codes::PcCodes& codes = pc_codes::kPcCodes[static_cast<std::size_t>(key)];
  switch (modifier) {
    case Modifier::Shift:
      return codes.shift;
    case Modifier::Ctrl:
      return codes.ctrl;
    case Modifier::Alt:
      return codes.alt;
    case Modifier::None:
      break;
  }
  return codes.plain;
}

namespace keys {
inline constexpr Key kUp = PcKey(NamedKey::Up);
inline constexpr Key kDown = PcKey(NamedKey::Down);
inline constexpr Key kLeft = PcKey(NamedKey::Left);
inline constexpr Key kRight = PcKey(NamedKey::Right);
inline constexpr Key kHome = PcKey(NamedKey::Home);
inline constexpr Key kEnd = PcKey(NamedKey::End);
inline constexpr Key kPageUp = PcKey(NamedKey::PageUp);
inline constexpr Key kPageDown = PcKey(NamedKey::PageDown);
inline constexpr Key kInsert = PcKey(NamedKey::Insert);
inline constexpr Key kDelete = PcKey(NamedKey::Delete);
// F1-F12.
constexpr Key FunctionKey(int number) {
  return PcKey(static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + number - 1));
}
}  // namespace keys

}  // namespace kalidrox
