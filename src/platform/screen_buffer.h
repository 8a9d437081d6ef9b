#pragma once

#include <array>
#include <cstdint>

namespace kalidrox {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// The attribute of a PC console at power-on: light grey on black.
inline constexpr std::uint8_t kStartupAttribute = 7;

// One character cell: a Mazovia byte and a PC attribute (bits 0-3 foreground,
// 4-6 background, 7 blink).
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = kStartupAttribute;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The 80x25 text screen, addressed (column, row) from (1,1) at the top left.
class ScreenBuffer {
 public:
  Cell& At(int column, int row) { return cells_[Index(column, row)]; }
  const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }
  friend bool operator==(const ScreenBuffer&, const ScreenBuffer&) = default;

 private:
  static std::size_t Index(int column, int row) {
    return static_cast<std::size_t>((row - 1) * kScreenColumns + (column - 1));
  }
  std::array<Cell, kScreenColumns * kScreenRows> cells_{};
};

}  // namespace kalidrox
