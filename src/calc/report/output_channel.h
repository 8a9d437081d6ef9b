#pragma once

#include <string>
#include <string_view>

namespace kalidrox {

// A descriptor that results or messages go to, with every write checked. A
// write that fails, or writes part of its bytes and then fails, is kept with
// its error; nothing more is written after it, so that a script learns of
// the loss instead of taking a cut output for a whole one.
class OutputChannel {
 public:
  // `name` says what the descriptor is in the failure message ("standard output").
  OutputChannel(int fd, std::string name);

  // Writes all of `bytes`; false once any write has failed.
  bool Write(std::string_view bytes);
  bool Failed() const { return error_ != 0; }
  // "cannot write to standard output: No space left on device"
  std::string FailureMessage() const;

 private:
  int fd_;
  std::string name_;
  int error_ = 0;
};

}  // namespace kalidrox
