#include "format/decimal_digits.h"

#include <dragonbox/dragonbox.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kalidrox {
namespace {

// A double's shortest digits are at most 17.
constexpr int kMostDigits = 17;

constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

constexpr std::array<std::uint64_t, 18> kPowersOfTen = [] {
  std::array<std::uint64_t, 18> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// `value` (below 10^8) as eight digits, zeros in front, two at a time.
void WriteEightDigits(char* out, std::uint32_t value) {
  const std::uint32_t high = value / 10000, low = value % 10000;
  std::memcpy(out, &kDigitPairs[2 * (high / 100)], 2);
  std::memcpy(out + 2, &kDigitPairs[2 * (high % 100)], 2);
  std::memcpy(out + 4, &kDigitPairs[2 * (low / 100)], 2);
  std::memcpy(out + 6, &kDigitPairs[2 * (low % 100)], 2);
}

// How many digits `value` (at least 1) has: from its length in bits, with
// one comparison.
int DigitCount(std::uint64_t value) {
  // 1233 / 4096 is about log10(2).
  const int guess = static_cast<int>(std::bit_width(value) * 1233 >> 12);
  return guess + (value >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

}  // namespace

DecimalDigits DecimalDigits::Shortest(double magnitude) {
  // The shortest digits as one whole number without zeros at its end, and
  // the power of ten of its last digit; with the whole table of powers of
  // ten (10 kB), twice as quick as the table worked out on the way.
  namespace policy = jkj::dragonbox::policy;
  const auto decimal = jkj::dragonbox::to_decimal(
      magnitude, policy::sign::ignore, policy::trailing_zero::remove, policy::cache::full);
  const std::uint64_t significand = decimal.significand;
  const int lastExponent = decimal.exponent;
  // Written as all 17 digits, zeros in front, of which the significant ones
  // count: the same steps for every length, which varies from one number to
  // the next and would cost a mispredicted branch or two.
  DecimalDigits digits;
  digits.padded_[0] = static_cast<char>('0' + significand / 10'000'000'000'000'000);
  WriteEightDigits(&digits.padded_[1],
                   static_cast<std::uint32_t>(significand / 100'000'000 % 100'000'000));
  WriteEightDigits(&digits.padded_[9], static_cast<std::uint32_t>(significand % 100'000'000));
  digits.count_ = DigitCount(significand);
  digits.first_ = kMostDigits - digits.count_;
  digits.exponent_ = lastExponent + digits.count_ - 1;
  digits.subnormal_ = magnitude < std::numeric_limits<double>::min();
  return digits;
}

std::optional<DecimalDigits> DecimalDigits::Rounded(int precision) const {
  if (subnormal_) return std::nullopt;
  if (precision >= count_) return *this;
  const char dropped = Digits()[static_cast<std::size_t>(precision)];
  // The last digit is not a 0: a 5 with digits after it lies above halfway.
  if (dropped == '5' && precision + 1 == count_) return std::nullopt;
  DecimalDigits rounded = *this;
  char* const d = &rounded.padded_[static_cast<std::size_t>(first_)];
  rounded.count_ = precision;
  if (dropped >= '5') {
    int k = precision - 1;
    while (k >= 0 && d[k] == '9') --k;
    if (k < 0) {
      d[0] = '1';
      rounded.count_ = 1;
      ++rounded.exponent_;
      return rounded;
    }
    ++d[k];
    rounded.count_ = k + 1;
  }
  while (d[rounded.count_ - 1] == '0') --rounded.count_;
  return rounded;
}

}  // namespace kalidrox
