#pragma once

#include <optional>

namespace kalidrox {

// Where the typed characters come from and where the bell goes.
class KeyChannel {
 public:
  virtual ~KeyChannel() = default;

  // The next character, or nothing once the input has ended.
  virtual std::optional<unsigned char> ReadChar() = 0;
  // Sounds the bell at once.
  virtual void Bell() = 0;
};

}  // namespace kalidrox
