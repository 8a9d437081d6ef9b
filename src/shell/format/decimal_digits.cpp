#include "shell/format/decimal_digits.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace kalidrox {

DecimalDigits DecimalDigits::Shortest(double magnitude) {
  // The library's own shortest conversion, without its layout: the digits
  // as one whole number and the power of ten of its last digit.
  const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
  DecimalDigits digits;
  char* const first = digits.digits_.data();
  const char* last = std::to_chars(first, first + digits.digits_.size(), decimal.significand).ptr;
  int lastExponent = decimal.exponent;
  while (last - first > 1 && last[-1] == '0') {
    --last;
    ++lastExponent;
  }
  digits.count_ = static_cast<int>(last - first);
  digits.exponent_ = lastExponent + digits.count_ - 1;
  digits.subnormal_ = magnitude < std::numeric_limits<double>::min();
  return digits;
}

std::optional<DecimalDigits> DecimalDigits::Rounded(int precision) const {
  if (subnormal_) return std::nullopt;
  if (precision >= count_) return *this;
  const char dropped = digits_[static_cast<std::size_t>(precision)];
  // The last digit is not a 0: a 5 with digits after it lies above halfway.
  if (dropped == '5' && precision + 1 == count_) return std::nullopt;
  DecimalDigits rounded = *this;
  rounded.count_ = precision;
  if (dropped >= '5') {
    int k = precision - 1;
    while (k >= 0 && rounded.digits_[static_cast<std::size_t>(k)] == '9') --k;
    if (k < 0) {
      rounded.digits_[0] = '1';
      rounded.count_ = 1;
      ++rounded.exponent_;
      return rounded;
    }
    ++rounded.digits_[static_cast<std::size_t>(k)];
    rounded.count_ = k + 1;
  }
  while (rounded.digits_[static_cast<std::size_t>(rounded.count_ - 1)] == '0') --rounded.count_;
  return rounded;
}

}  // namespace kalidrox
