#pragma once

#include <string_view>

namespace kalidrox {

// Writes all of `text` to `fd`, again after a signal: 0, or the errno of the
// write that failed (EIO for one that wrote nothing).
int WriteAll(int fd, std::string_view text);

}  // namespace kalidrox
