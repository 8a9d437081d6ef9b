#pragma once

#include <unistd.h>

namespace kalidrox::support {

// While it lives, a test that has not finished within the given seconds
// ends its process (SIGALRM): a loop that never ends fails at once, not at
// ctest's timeout.
class Deadline {
 public:
  explicit Deadline(unsigned seconds) { alarm(seconds); }
  ~Deadline() { alarm(0); }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

}  // namespace kalidrox::support
