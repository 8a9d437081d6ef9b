#pragma once

#include <cstddef>

#include "platform/terminal/key_decoder.h"

namespace kalidrox {

// The keys typed while the terminal is too small for the picture. They
// wait for the picture, none lost, except the notice's own: Esc asks
// whether to end the program, then T or t ends it and N or n takes the
// question back.
class NoticeKeys {
 public:
  enum class Request { None, Ask, Withdraw, End };

  // The notice goes up: the first keys, as many as the decoder holds and
  // will still complete, were typed for the picture.
  void Raise(std::size_t keysForThePicture);
  // Takes the notice's own keys out of those decoded since it went up,
  // oldest first, and says what they ask for: End as soon as the end is
  // confirmed, otherwise the last change of the question.
  Request Take(KeyDecoder& decoder);
  bool Asking() const { return asking_; }

 private:
  std::size_t waiting_ = 0;  // keys before this index wait for the picture
  bool asking_ = false;
};

}  // namespace kalidrox
