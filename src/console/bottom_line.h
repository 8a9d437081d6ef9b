#pragma once

#include "console/console.h"

namespace kalidrox {

// Messages and yes/no questions stand in AttrInverse on the bottom frame
// line from column 2; the frame line is redrawn under them when they go.

// Rings the bell and shows the message for the given time. Leaves
// AttrInverse in force; the caller restores the line.
void BottomMessage(Console& console, PcText message, int milliseconds);

// Shows the question and waits for the answer (ReadYesNo).
bool AskYesNo(Console& console, PcText question);

// Waits for T, t, N or n, ignoring every other key; true for T or t.
bool ReadYesNo(Console& console);

// Writes "═" over the first `length` cells from column 2 of the bottom line.
void RestoreBottomLine(Console& console, int length);

}  // namespace kalidrox
