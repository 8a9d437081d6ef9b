#include "format/real_to_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "format/decimal_digits.h"

namespace kalidrox {
namespace {

constexpr int kSignificantDigits = 12;
constexpr int kShownDigits = 11;

// The magnitude as d1.d2...d12 × 10^exponent, d1 not 0 (all 0 and exponent 0 for 0).
struct Digits {
  std::array<int, kSignificantDigits> d{};
  int exponent = 0;

  // Digit k counted from 1; positions outside the twelve are 0.
  char At(int k) const {
    return static_cast<char>('0' + (k >= 1 && k <= kSignificantDigits ? d[k - 1] : 0));
  }
};

Digits SignificantDigits(double magnitude) {
  Digits digits;
  if (magnitude == 0) return digits;
  // Rounded from the exact binary value to nearest, as printf's %.11e
  // rounds it, from the shortest digits where they settle it.
  if (const std::optional<DecimalDigits> rounded =
          DecimalDigits::Shortest(magnitude).Rounded(kSignificantDigits)) {
    const std::string_view shown = rounded->Digits();
    for (std::size_t k = 0; k < shown.size(); ++k) digits.d[k] = shown[k] - '0';
    digits.exponent = rounded->Exponent();
    return digits;
  }
  // "d.ddddddddddde±XX"
  char buffer[32];
  *std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific,
                 kSignificantDigits - 1)
       .ptr = '\0';
  const char* p = buffer;
  for (int& digit : digits.d) {
    if (*p == '.') ++p;
    digit = *p++ - '0';
  }
  digits.exponent = std::atoi(p + 1);
  return digits;
}

// Keeps n = E + 1 + decimals digits (at most 11), half up on the decimal digits.
void RoundDigits(Digits& digits, int decimals) {
  const int n = static_cast<int>(
      std::min<long long>(static_cast<long long>(digits.exponent) + 1 + decimals, kShownDigits));
  if (n < 0) {
    digits.d.fill(0);
    return;
  }
  bool carry = digits.d[static_cast<std::size_t>(n)] >= 5;
  for (int i = n; i < kSignificantDigits; ++i) digits.d[static_cast<std::size_t>(i)] = 0;
  for (int i = n - 1; carry && i >= 0; --i) {
    int& digit = digits.d[static_cast<std::size_t>(i)];
    digit = (digit + 1) % 10;
    carry = digit == 0;
  }
  if (carry) {
    // Carry out of d1 (or n = 0): the digits become 1 0 0 ...
    digits.d.fill(0);
    digits.d[0] = 1;
    ++digits.exponent;
  }
}

std::string PadInFront(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

}  // namespace

std::string RealToText(double value, int width, int decimals) {
  if (std::isnan(value)) return PadInFront("nan", width);
  if (std::isinf(value)) return PadInFront(value < 0 ? "-inf" : "inf", width);
  decimals = std::max(decimals, 0);

  Digits digits = SignificantDigits(std::fabs(value));
  RoundDigits(digits, decimals);

  // -0.0 is not below 0 and shows no sign.
  const bool minus = value < 0;
  const int whole = digits.exponent >= 0 ? digits.exponent + 1 : 1;
  const int length = (minus ? 1 : 0) + whole + (decimals > 0 ? 1 + decimals : 0);
  // Made at its length, the blanks in front already in it.
  std::string text(static_cast<std::size_t>(std::max(width, length)), ' ');
  char* out = text.data() + (text.size() - static_cast<std::size_t>(length));
  if (minus) *out++ = '-';
  if (digits.exponent >= 0) {
    for (int k = 1; k <= whole; ++k) *out++ = digits.At(k);
  } else {
    *out++ = '0';
  }
  if (decimals > 0) {
    *out++ = '.';
    for (int j = 1; j <= decimals; ++j) *out++ = digits.At(digits.exponent + 1 + j);
  }
  return text;
}

}  // namespace kalidrox
