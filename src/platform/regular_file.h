#pragma once

#include <memory>
#include <string>

#include "platform/readable_file.h"

namespace kalidrox {

// Opens a regular file for reading, or a link to one. Anything else (a
// missing file, a directory, a FIFO, a device) gives nullptr, at once: the
// open never waits for a writer or a device.
std::unique_ptr<ReadableFile> OpenRegularFile(const std::string& path);

}  // namespace kalidrox
