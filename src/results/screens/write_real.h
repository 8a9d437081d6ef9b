#pragma once

#include "console/console.h"
#include "format/real_to_text.h"

namespace kalidrox {

// A figure at the cursor as RealToText gives it; one wider than its field
// is written whole and runs over what stands right of it.
inline void WriteReal(Console& console, double value, int width, int decimals) {
  console.Write(PcText::Bytes(RealToText(value, width, decimals)));
}

}  // namespace kalidrox
