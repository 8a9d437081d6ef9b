#pragma once

#include <cstddef>
#include <optional>

#include "format/decimal_digits.h"

namespace kalidrox {

// Room for the longest text of a double std::to_chars writes
// ("-2.2250738585072014e-308").
inline constexpr std::size_t kNumberFormRoom = 32;

// The texts std::to_chars writes for one double, byte for byte, from its
// shortest digits, found once for all the texts asked for, and sooner than
// the library finds them (the digits of one precision take it longer
// still): each writes from `first`, into kNumberFormRoom characters at
// most.
class NumberForms {
 public:
  explicit NumberForms(double value);

  // Without a format: the shortest text that reads back to the value, fixed
  // or scientific, whichever is shorter (fixed when they are as long).
  // Returns the end.
  char* WriteShortest(char* first) const;

  struct General {
    char* end;
    // Whether the text is also the shortest text (as WriteShortest writes
    // it) of the value it reads as, when that value is a normal double: a
    // text of at most 15 digits is the only one of so few within half a
    // unit of the last place of the double nearest to it, so its digits
    // are that double's shortest ones, and only their layout can differ.
    bool shortestOfItsOwnValue;
  };
  // chars_format::general with `precision` (1 to 15) significant digits, as
  // printf's %.*g.
  General WriteGeneral(char* first, int precision) const;

 private:
  double value_;
  bool hasDigits_;        // not for zero and the values that are not finite
  DecimalDigits digits_;  // when it has them
};

}  // namespace kalidrox
