/*
 * Draws a test picture and formats the line that reports a key. Text goes through the one-byte
 * code page, so a byte's index gives its column.
 */
#include "platform/terminal/probe_picture.h"

#include "platform/pc_text.h"

namespace kalidrox::support {

void PutText(ScreenBuffer& screen, int row, std::string_view utf8, std::uint8_t attribute) {
  const std::string bytes = EncodeMazovia(utf8).value();
  for (std::size_t i = 0; i < bytes.size() && i < kScreenColumns; ++i) {
    screen.At(static_cast<int>(i) + 1, row) = Cell{static_cast<std::uint8_t>(bytes[i]), attribute};
  }
}

ScreenBuffer ProbePicture() {
  ScreenBuffer screen;
  PutText(screen, 1, "KALIDROX: próba terminala", 0x1E);
  // Columns 1 to 16 show X in each plain attribute and 21 to 36 show B over background 7 with the
  // top bit set: attribute 3 gives 0x03 and 0xF3.
  for (int attribute = 0; attribute < 16; ++attribute) {
    screen.At(attribute + 1, 2) = Cell{'X', static_cast<std::uint8_t>(attribute)};
    screen.At(attribute + 21, 2) = Cell{'B', static_cast<std::uint8_t>(0x80 | 0x70 | attribute)};
  }
  PutText(screen, 10, "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ ═║╔╗╚╝ ░▒▓█ °±≤≥", 2);
  // Stops one short, since the last column takes a different corner glyph.
  for (int column = 1; column < kScreenColumns; ++column) {
    screen.At(column, kScreenRows) = Cell{U'═'_pc, 2};
  }
  screen.At(kScreenColumns, kScreenRows) = Cell{U'╛'_pc, 2};
  return screen;
}

std::string ProbeKeyLine(Key key, int count) {
  return "klawisz " + std::to_string(count) + ": " + std::to_string(key.character) + " " +
         std::to_string(key.scan);
}

}  // namespace kalidrox::support
