#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "platform/terminal/input_charset.h"
#include "platform/terminal/terminal_kind.h"

namespace kalidrox {

// How long a lone Esc waits for the rest of a sequence, as the common
// terminal libraries settled on.
inline constexpr int kEscapeDelayMs = 25;

// Turns the bytes a terminal sends into PC keys (character code, scan
// code). Pure: the caller says when each byte arrived, so a test drives it
// with a virtual clock. Any bytes give a key or nothing; no key is (0,0).
class KeyDecoder {
 public:
  KeyDecoder(TerminalKind kind, InputCharset charset, int escapeDelayMs = kEscapeDelayMs);

  // Bytes that arrived at nowMs (any monotonic clock).
  void Feed(std::string_view bytes, std::int64_t nowMs);
  // Settles what the time alone decides: a lone Esc, a cut sequence.
  void Advance(std::int64_t nowMs);

  bool HasKey() const { return !keys_.empty(); }
  // The oldest decoded key; only when HasKey().
  Key TakeKey();

  // The time at which Advance will settle the bytes held back, if any.
  std::optional<std::int64_t> Deadline() const;

  std::size_t KeyCount() const { return keys_.size(); }
  // The decoded key at index (0: the oldest); only below KeyCount().
  Key KeyAt(std::size_t index) const { return keys_[index]; }
  // Takes one decoded key out, the others keeping their order.
  void RemoveKey(std::size_t index);

 private:
  enum class State { Ground, Escape, Csi, Ss3, LinuxFunction, Utf8 };

  void Accept(std::uint8_t byte, std::int64_t nowMs);
  void Ground(std::uint8_t byte);
  void Escape(std::uint8_t byte);
  void Sequence(std::uint8_t byte);
  void Utf8(std::uint8_t byte);
  void FinishSequence(char final);
  void Expire();
  void Emit(Key key) { keys_.push_back(key); }
  void StartSequence(State state);

  TerminalKind kind_;
  InputCharset charset_;
  int escapeDelayMs_;

  State state_ = State::Ground;
  std::int64_t lastByteMs_ = 0;
  std::string parameters_;
  bool sequenceStarted_ = false;  // a byte came after the introducer
  bool sequenceUnknown_ = false;  // intermediates or overlong parameters
  char32_t codePoint_ = 0;
  int utf8Length_ = 0;
  int utf8Missing_ = 0;
  std::deque<Key> keys_;
};

}  // namespace kalidrox
