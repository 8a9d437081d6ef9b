#pragma once

#include <string>

#include "platform/screen_buffer.h"
#include "platform/utf8.h"

namespace kalidrox {

// One row as UTF-8, as it looks on screen, trailing blanks trimmed.
std::string ScreenRowText(const ScreenBuffer& screen, int row);

// The 25 rows as UTF-8 lines, each ended by a line feed.
std::string ScreenText(const ScreenBuffer& screen);

}  // namespace kalidrox
