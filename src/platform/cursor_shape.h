#pragma once

namespace kalidrox {

// The three cursor shapes of the program. On the PC they were the scan-line
// pairs 14-0 (hidden), 12-13 (line) and 3-10 (block).
enum class CursorShape { Hidden, Line, Block };

}  // namespace kalidrox
