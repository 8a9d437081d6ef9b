#pragma once

#include <optional>

#include "askkey/key_channel.h"

namespace kalidrox {

// Reads the input descriptor one byte per call, so that whatever follows the
// answer stays there for the next program of the script, and writes each
// bell straight to the output descriptor.
//
// A terminal ends a typed line with a line feed alone; there each line feed
// is read as carriage return and line feed, the line end of the PC console.
class StandardStreams : public KeyChannel {
 public:
  StandardStreams(int input_fd, int output_fd);

  std::optional<unsigned char> ReadChar() override;
  void Bell() override;

 private:
  int input_fd_;
  int output_fd_;
  bool input_is_terminal_;
  bool line_feed_pending_ = false;
};

}  // namespace kalidrox
