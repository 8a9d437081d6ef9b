#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kalidrox {

// A number above 0 written with its significant digits: d1.d2...dn × 10^e,
// neither d1 nor dn a 0.
class DecimalDigits {
 public:
  // The fewest digits that read back to `magnitude` (finite, above 0),
  // the nearest to it of those.
  static DecimalDigits Shortest(double magnitude);

  // These digits rounded to `precision` (1 to 15) significant ones as the
  // exact binary value they were made for rounds: the shortest digits of a
  // normal double lie so near to it that only digits exactly halfway
  // between two results could round otherwise. There, and for a subnormal
  // value (too few bits for 15 digits), nullopt says that the value itself
  // has to settle it.
  std::optional<DecimalDigits> Rounded(int precision) const;

  std::string_view Digits() const {
    return {padded_.data() + first_, static_cast<std::size_t>(count_)};
  }
  int Exponent() const { return exponent_; }

 private:
  std::array<char, 17> padded_{};  // the most a double needs, zeros in front
  int first_ = 0;                  // where the digits start in it
  int count_ = 0;
  int exponent_ = 0;
  bool subnormal_ = false;
};

}  // namespace kalidrox
