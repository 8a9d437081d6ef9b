#pragma once

#include <optional>

#include "askkey/key_channel.h"

namespace kalidrox {

// Reads the input descriptor one byte per call, so that whatever follows the
// answer stays there for the next program of the script, and writes each
// bell straight to the output descriptor. Bytes are taken as they come: a
// Linux terminal ends a typed line with a line feed alone.
class StandardStreams : public KeyChannel {
 public:
  StandardStreams(int inputFd, int outputFd);

  std::optional<unsigned char> ReadChar() override;
  void Bell() override;

 private:
  int inputFd_;
  int outputFd_;
};

}  // namespace kalidrox
