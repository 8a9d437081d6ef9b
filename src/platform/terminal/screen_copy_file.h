#pragma once

#include "platform/screen_buffer.h"

namespace kalidrox {

// Where the printed copies of the screen go, in the current directory.
inline constexpr char kPrinterFile[] = "KALIDROX.PRN";

// Appends the screen as text (25 UTF-8 lines, trailing blanks trimmed)
// followed by a form feed, as a printer takes it. True when all of it was
// written. Never waits: a pipe in the file's place without a reader, or one
// that is full, is a failure, not a hang.
bool AppendScreenCopy(const char* path, const ScreenBuffer& screen);

}  // namespace kalidrox
