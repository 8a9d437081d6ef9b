#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace kalidrox {

// A file opened for reading, read piece by piece; closed when destroyed.
class ReadableFile {
 public:
  virtual ~ReadableFile() = default;

  // Fills the front of the buffer: the number of bytes read, 0 at the end
  // of the file, nullopt when reading failed.
  virtual std::optional<std::size_t> Read(std::span<char> buffer) = 0;
};

}  // namespace kalidrox
