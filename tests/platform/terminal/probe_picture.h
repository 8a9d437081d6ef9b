#pragma once

#include <string>
#include <string_view>

#include "platform/key.h"
#include "platform/screen_buffer.h"

namespace kalidrox::support {

// The picture the terminal probe draws, and where it keeps the cursor.
ScreenBuffer ProbePicture();
inline constexpr int kProbeCursorColumn = 10;
inline constexpr int kProbeCursorRow = 5;

// Row 3 of the probe's picture after it has read `count` keys, the last one `key`.
std::string ProbeKeyLine(Key key, int count);
inline constexpr int kProbeKeyRow = 3;

// Writes UTF-8 text of the code page into a row from column 1.
void PutText(ScreenBuffer& screen, int row, std::string_view utf8, std::uint8_t attribute);

}  // namespace kalidrox::support
