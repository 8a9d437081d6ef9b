#pragma once

#include <string>

#include "platform/cursor_shape.h"
#include "platform/screen_buffer.h"
#include "platform/terminal/virtual_terminal.h"

namespace kalidrox::support {

// The ANSI colour number of each PC colour: the PC counts blue as 1 and red
// as 4, ANSI the other way round.
inline constexpr int kAnsiOfPc[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// What the emulator shows differs from the model, on a 16-colour terminal:
// the first differing cell described, or "" when the picture is the model's
// (glyphs, colours, blink). Light grey on black is the terminal's own
// colours. With leftOutRow (1-25), the terminal shows the model without
// that row, the rows below it one row up.
std::string PictureDifference(const VirtualTerminal& shown, const ScreenBuffer& model,
                              int leftOutRow = 0);

// The cursor is where and as the model has it ("" when it is).
std::string CursorDifference(const VirtualTerminal& shown, int column, int row, CursorShape shape);

}  // namespace kalidrox::support
