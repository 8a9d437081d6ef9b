/*
 * Turns the bytes a terminal sends into PC keys, a character with a scan code, and queues them.
 * Accept runs a state machine: Ground handles plain bytes and opens the longer forms, while
 * Escape, Sequence and Utf8 collect them until a key is complete or the input turns out to be
 * unusable. An ESC byte may be the Esc key or the start of a sequence, and only time tells them
 * apart, so callers pass in the clock. Between bytes they should wait no longer than Deadline and
 * then call Advance, which settles what is pending.
 */
#include "platform/terminal/key_decoder.h"

#include <charconv>

#include "platform/mazovia.h"
#include "platform/pc_keyboard.h"
#include "platform/terminal/key_sequences.h"
#include "platform/utf8.h"

namespace kalidrox {
namespace {

constexpr std::uint8_t kEscByte = 0x1B;
// Bounds what is stored of a sequence's parameters, however long the terminal makes them.
constexpr std::size_t kLongestParameters = 12;

// Besides digits and ';' this range holds ':' and '<' to '?'. Sequence collects those too, and
// NumberAndModifier then refuses them.
bool IsParameter(std::uint8_t byte) { return byte >= 0x30 && byte <= 0x3F; }
bool IsIntermediate(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x2F; }
bool IsFinal(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }
bool IsPrintable(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x7E; }

// A control byte as the PC keyboard typed it.
Key ControlKey(std::uint8_t byte) {
  switch (byte) {
    case 0x00:
      return ScanOnly(ScanCodeOfAscii('2'));  // Ctrl+2
    case 0x08:
    case 0x7F:
      return keys::kBackspace;
    case 0x09:
      return keys::kTab;
    case 0x0A:
      return keys::kCtrlEnter;
    case 0x0D:
      return keys::kEnter;
    // Ctrl with \ ] 6 -
    case 0x1C:
      return Key{byte, ScanCodeOfAscii('\\')};
    case 0x1D:
      return Key{byte, ScanCodeOfAscii(']')};
    case 0x1E:
      return Key{byte, ScanCodeOfAscii('6')};
    case 0x1F:
      return Key{byte, ScanCodeOfAscii('-')};
    default:
      // 0x01 to 0x1A are Ctrl with a letter: 0x03 gives 'a' + 3 - 1 = 'c', and the key keeps 0x03
      // as its character. 0x1B does not come here, as Ground takes it first.
      return Key{byte, ScanCodeOfAscii(static_cast<std::uint8_t>('a' + byte - 1))};
  }
}

// Alt with a printable key: the PC gives no character, only the scan code,
// and the digit row has scan codes of its own.
Key AltKey(std::uint8_t byte) {
  const std::uint8_t scan = ScanCodeOfAscii(byte);
  // Space is the exception: it keeps its character.
  if (byte == ' ') return Key{' ', scan};
  // Scan codes 2 to 13 move to 120 to 131, so 2 becomes 120.
  if (scan >= 2 && scan <= 13) return ScanOnly(scan + 118);
  return ScanOnly(scan);
}

// Scan code 0, as no single PC key is known to have typed the character. Refusing codes below 0x80
// also drops the 0 that marks an unassigned byte in highBytes.
std::optional<Key> MazoviaKey(char32_t code) {
  if (code < 0x80) return std::nullopt;
  const auto byte = UnicodeToMazovia(code);
  if (!byte) return std::nullopt;
  return Key{*byte, 0};
}

// "1;5" into (1, 5); nullopt for anything but up to two decimal numbers.
std::optional<std::pair<int, int>> NumberAndModifier(std::string_view parameters) {
  // An empty field keeps its default of 1: "" gives (1, 1) and ";5" gives (1, 5).
  int values[2] = {1, 1};
  int count = 0;
  std::size_t start = 0;
  while (start <= parameters.size()) {
    if (count == 2) return std::nullopt;
    std::size_t end = parameters.find(';', start);
    if (end == std::string_view::npos) end = parameters.size();
    const std::string_view field = parameters.substr(start, end - start);
    if (!field.empty()) {
      const auto [rest, error] =
          std::from_chars(field.data(), field.data() + field.size(), values[count]);
      // The whole field must be a number that fits an int: "?25" fails at its first character,
      // "1:2" at the colon.
      if (error != std::errc() || rest != field.data() + field.size()) return std::nullopt;
    }
    ++count;
    start = end + 1;
  }
  return std::pair{values[0], values[1]};
}

}  // namespace

KeyDecoder::KeyDecoder(TerminalKind kind, InputCharset charset, int escapeDelayMs)
    : kind_(kind), charset_(charset), escapeDelayMs_(escapeDelayMs) {}

void KeyDecoder::Feed(std::string_view bytes, std::int64_t nowMs) {
  for (char byte : bytes) Accept(static_cast<std::uint8_t>(byte), nowMs);
}

void KeyDecoder::Advance(std::int64_t nowMs) {
  // In Ground nothing is pending, so time does not matter there.
  if (state_ != State::Ground && nowMs - lastByteMs_ >= escapeDelayMs_) Expire();
}

Key KeyDecoder::TakeKey() {
  // The queue must not be empty.
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

// The moment from which Advance gives up waiting: a last byte at 1000 ms and a delay of 50 ms give
// 1050. nullopt when nothing is pending and the caller may wait for input indefinitely.
std::optional<std::int64_t> KeyDecoder::Deadline() const {
  if (state_ == State::Ground) return std::nullopt;
  return lastByteMs_ + escapeDelayMs_;
}

// Index 0 is the key TakeKey would return next; index must be below the number of queued keys.
void KeyDecoder::RemoveKey(std::size_t index) {
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

void KeyDecoder::Accept(std::uint8_t byte, std::int64_t nowMs) {
  // Must come before lastByteMs_ is updated, or the gap would always measure zero. A '[' that
  // arrives too late after ESC thus finds Ground and is typed as itself.
  Advance(nowMs);
  lastByteMs_ = nowMs;
  switch (state_) {
    case State::Ground:
      Ground(byte);
      break;
    case State::Escape:
      Escape(byte);
      break;
    case State::Csi:
    case State::Ss3:
    case State::LinuxFunction:
      Sequence(byte);
      break;
    case State::Utf8:
      Utf8(byte);
      break;
  }
}

void KeyDecoder::Ground(std::uint8_t byte) {
  if (byte == kEscByte) {
    state_ = State::Escape;
  } else if (byte < 0x20 || byte == 0x7F) {
    Emit(ControlKey(byte));
  } else if (byte < 0x80) {
    Emit(KeyOfAscii(static_cast<char>(byte)));
  } else if (!charset_.utf8) {
    // The branches above leave only 0x80 to 0xFF, so the index stays within 0 to 127. A character
    // Mazovia lacks gives no key.
    if (const auto key = MazoviaKey(charset_.highBytes[byte - 0x80])) Emit(*key);
  } else if (const int length = Utf8SequenceLength(byte); length > 1) {
    utf8Length_ = length;
    utf8Missing_ = length - 1;
    codePoint_ = Utf8LeadBits(byte, length);
    state_ = State::Utf8;
  }
  // Other bytes cannot begin a UTF-8 character: dropped.
}

void KeyDecoder::Escape(std::uint8_t byte) {
  // '[' and 'O' stay undecided: they may open a sequence or be Alt with that key, which Expire
  // settles if nothing follows.
  if (byte == '[') {
    StartSequence(State::Csi);
  } else if (byte == 'O') {
    StartSequence(State::Ss3);
  } else if (IsPrintable(byte)) {
    state_ = State::Ground;
    Emit(AltKey(byte));
  } else {
    // The state is reset before Ground runs, because Ground may set a new one: of two ESC bytes
    // the first becomes the Esc key and the second waits in Escape again.
    state_ = State::Ground;
    Emit(keys::kEsc);
    Ground(byte);
  }
}

void KeyDecoder::StartSequence(State state) {
  state_ = state;
  parameters_.clear();
  sequenceStarted_ = false;
  sequenceUnknown_ = false;
}

void KeyDecoder::Sequence(std::uint8_t byte) {
  const bool first = !sequenceStarted_;
  sequenceStarted_ = true;
  if (first && state_ == State::Csi && byte == '[') {
    // ESC [ [ opens another kind of sequence, in which the next byte must be the final one.
    state_ = State::LinuxFunction;
  } else if (IsParameter(byte) && state_ != State::LinuxFunction) {
    // A sequence marked unknown is still read to its final byte; otherwise its tail would be typed
    // as ordinary keys.
    if (parameters_.size() == kLongestParameters)
      sequenceUnknown_ = true;
    else
      parameters_ += static_cast<char>(byte);
  } else if (IsIntermediate(byte) && state_ == State::Csi) {
    sequenceUnknown_ = true;
  } else if (IsFinal(byte)) {
    FinishSequence(static_cast<char>(byte));
  } else {
    // Not part of any sequence: what came so far is cut off, and the byte
    // starts afresh.
    sequenceStarted_ = !first;
    // Expire emits Alt with '[' or 'O' when the offending byte was the first after it: ESC [ and a
    // carriage return give Alt+[ and Enter. After ESC [ 1 the same byte gives Enter alone.
    Expire();
    Ground(byte);
  }
}

void KeyDecoder::FinishSequence(char final) {
  const State state = state_;
  // Back to Ground before the checks, so that whichever return is taken the next byte starts
  // afresh.
  state_ = State::Ground;
  if (sequenceUnknown_) return;
  Introducer introducer = Introducer::Csi;
  int number = 1;
  int modifier = 1;
  if (state == State::LinuxFunction) {
    introducer = Introducer::LinuxFunction;
  } else {
    const auto parsed = NumberAndModifier(parameters_);
    if (!parsed) return;
    if (state == State::Ss3) {
      // Old terminals put the modifier straight after ESC O.
      introducer = Introducer::Ss3;
      if (parameters_.find(';') != std::string::npos) return;
      // The number stays 1: ESC O 5 P is looked up as number 1 with modifier 5.
      modifier = parsed->first;
    } else {
      number = parsed->first;
      modifier = parsed->second;
    }
  }
  const KeySequence* sequence = FindKeySequence(kind_, introducer, number, final);
  if (sequence == nullptr) return;
  // The modifier is sent as one more than its bits: 5 gives 4, while 1 or a missing field gives
  // none. Or-ing keeps those the sequence itself implies.
  const unsigned modifiers =
      sequence->impliedModifiers | (modifier > 1 ? static_cast<unsigned>(modifier - 1) : 0u);
  Emit(PcKeyOf(sequence->key, modifiers));
}

void KeyDecoder::Utf8(std::uint8_t byte) {
  // The unfinished character is dropped, but the byte that broke it off counts as new input.
  if (!IsUtf8Continuation(byte)) {
    state_ = State::Ground;
    Ground(byte);
    return;
  }
  // Six more bits for each continuation byte: for ą, C4 85, the lead leaves 4, and (4 << 6) | 5 is
  // 0x105.
  codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
  if (--utf8Missing_ > 0) return;
  state_ = State::Ground;
  if (!IsWellFormedUtf8(codePoint_, utf8Length_)) return;
  if (const auto key = MazoviaKey(codePoint_)) Emit(*key);
}

// Ends whatever is pending, either after the delay or because a byte did not fit. A sequence
// already under way and a partial UTF-8 character vanish without a key.
void KeyDecoder::Expire() {
  const State state = state_;
  state_ = State::Ground;
  switch (state) {
    case State::Escape:
      Emit(keys::kEsc);
      break;
    case State::Csi:
    case State::Ss3:
      // ESC and one more byte with nothing after them is Alt with that key.
      if (!sequenceStarted_) Emit(AltKey(state == State::Csi ? '[' : 'O'));
      break;
    default:
      break;
  }
}

}  // namespace kalidrox
