#include "input/text_to_real.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace kalidrox {
namespace {

constexpr int kMaxExponent = 63;
constexpr int kMinScale = -74;
constexpr int kMaxScale = 38;
// 2^127 written out, so that the limit is tested on the exact decimal value.
constexpr std::string_view kTwoTo127 = "170141183460469231731687303715884105728";
constexpr int kUnderflowPowerOfTwo = 128;

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) {
  return IsDecimalDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int DigitValue(char c) {
  if (IsDecimalDigit(c)) return c - '0';
  if (c >= 'a') return c - 'a' + 10;
  return c - 'A' + 10;
}

struct NumberText {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  int exponent = 0;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }

  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  template <typename Predicate>
  std::string_view TakeRun(Predicate accepts) {
    const std::size_t start = pos_;
    while (!AtEnd() && accepts(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The exponent after "E"/"e": sign, then decimal digits or "$" and hex digits.
std::optional<int> ReadExponent(Reader& reader) {
  bool negative = false;
  if (reader.Take('-')) {
    negative = true;
  } else {
    reader.Take('+');
  }
  int base = 10;
  std::string_view digits;
  if (reader.Take('$')) {
    base = 16;
    digits = reader.TakeRun(IsHexDigit);
  } else {
    digits = reader.TakeRun(IsDecimalDigit);
  }
  if (digits.empty()) return std::nullopt;
  // Saturates just past the limit, so any run of digits is read safely.
  int magnitude = 0;
  for (char c : digits) magnitude = std::min(magnitude * base + DigitValue(c), kMaxExponent + 1);
  if (magnitude > kMaxExponent) return std::nullopt;
  return negative ? -magnitude : magnitude;
}

std::optional<NumberText> ReadNumberText(std::string_view text) {
  Reader reader(text);
  NumberText number;
  reader.TakeRun([](char c) { return c == ' '; });
  if (reader.Take('-')) {
    number.negative = true;
  } else {
    reader.Take('+');
  }
  number.integerDigits = reader.TakeRun(IsDecimalDigit);
  const bool hasPoint = reader.Take('.');
  if (hasPoint) number.fractionDigits = reader.TakeRun(IsDecimalDigit);
  if (number.integerDigits.empty() && !hasPoint) return std::nullopt;
  if (reader.Take('E') || reader.Take('e')) {
    const std::optional<int> exponent = ReadExponent(reader);
    if (!exponent) return std::nullopt;
    number.exponent = *exponent;
  }
  if (!reader.AtEnd()) return std::nullopt;
  return number;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// Whether the whole number written as digits (no leading zeros) followed by
// `zeros` zeros is below 2^127.
bool IsBelowTwoTo127(std::string_view digits, int zeros) {
  const std::size_t length = digits.size() + static_cast<std::size_t>(zeros);
  if (length != kTwoTo127.size()) return length < kTwoTo127.size();
  if (const int order = digits.compare(kTwoTo127.substr(0, digits.size())); order != 0) {
    return order < 0;
  }
  return kTwoTo127.substr(digits.size()).find_first_not_of('0') != std::string_view::npos;
}

// Whether digits × 10^-places is below 2^-128, i.e. digits × 2^128 < 10^places.
bool IsBelowTwoToMinus128(std::string_view digits, int places) {
  std::vector<int> product;  // least significant digit first
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) product.push_back(*it - '0');
  for (int i = 0; i < kUnderflowPowerOfTwo; ++i) {
    int carry = 0;
    for (int& digit : product) {
      const int doubled = digit * 2 + carry;
      digit = doubled % 10;
      carry = doubled / 10;
    }
    if (carry != 0) product.push_back(carry);
  }
  // A number with no leading zeros is below 10^places when it has at most `places` digits.
  return product.size() <= static_cast<std::size_t>(places);
}

// The mantissa as a whole number: its digits without leading zeros, held in
// place, since a valid one has fewer digits than 2^127.
class Mantissa {
 public:
  // False when the digits reach 2^127 as a whole number.
  bool Read(std::string_view integerDigits, std::string_view fractionDigits) {
    integerDigits = WithoutLeadingZeros(integerDigits);
    if (integerDigits.empty()) fractionDigits = WithoutLeadingZeros(fractionDigits);
    size_ = integerDigits.size() + fractionDigits.size();
    if (size_ > kTwoTo127.size()) return false;
    integerDigits.copy(digits_, integerDigits.size());
    fractionDigits.copy(digits_ + integerDigits.size(), fractionDigits.size());
    return IsBelowTwoTo127(Digits(), 0);
  }
  std::string_view Digits() const { return {digits_, size_}; }

 private:
  char digits_[kTwoTo127.size()];
  std::size_t size_ = 0;
};

// The powers of ten that are doubles exactly: up to 10^22, whose odd part
// 5^22 has fewer than 53 bits (5^23 has more).
constexpr int kMaxExactPowerOfTen = 22;
constexpr std::array<double, kMaxExactPowerOfTen + 1> kExactPowersOfTen = [] {
  std::array<double, kMaxExactPowerOfTen + 1> powers{};
  double power = 1;
  for (double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();
// Every whole number up to 2^53 is a double exactly; a run of up to 19
// digits cannot overflow 64 bits.
constexpr std::uint64_t kMaxExactWhole = std::uint64_t{1} << 53;
constexpr std::size_t kMaxUnsignedDigits = 19;

// The value of the digits (integer digits, then fraction digits, as one
// whole number) times 10^scale when both the whole number and the power of
// ten are doubles exactly: then one multiplication or division, which IEEE
// arithmetic rounds correctly, gives the nearest double, as from_chars
// would, at a fraction of its cost. None otherwise, and for a zero.
std::optional<double> ExactProductValue(std::string_view integerDigits,
                                        std::string_view fractionDigits, int scale) {
  if (integerDigits.size() + fractionDigits.size() > kMaxUnsignedDigits ||
      scale < -kMaxExactPowerOfTen || scale > kMaxExactPowerOfTen) {
    return std::nullopt;
  }
  std::uint64_t whole = 0;
  for (char c : integerDigits) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
  for (char c : fractionDigits) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
  if (whole == 0 || whole > kMaxExactWhole) return std::nullopt;
  const double mantissa = static_cast<double>(whole);
  const double power = kExactPowersOfTen[static_cast<std::size_t>(std::abs(scale))];
  return scale < 0 ? mantissa / power : mantissa * power;
}

}  // namespace

TextToRealResult TextToReal(std::string_view text) {
  const std::optional<NumberText> number = ReadNumberText(text);
  if (!number) return {};

  // Bounding the fraction length first keeps the scale arithmetic small.
  if (number->fractionDigits.size() > static_cast<std::size_t>(kMaxExponent - kMinScale)) return {};
  const int scale = number->exponent - static_cast<int>(number->fractionDigits.size());
  if (scale < kMinScale || scale > kMaxScale) return {};

  // At most 2^53 x 10^22 and at least 10^-22: within every limit tested
  // below.
  if (const std::optional<double> exact =
          ExactProductValue(number->integerDigits, number->fractionDigits, scale)) {
    return {true, number->negative ? -*exact : *exact};
  }

  // Zeros that end the fraction change neither the value nor the digits
  // that carry it: 1000.000... is 1000 however many of them follow, so they
  // do not count against the limit of the mantissa.
  const std::string_view fraction = number->fractionDigits;
  const std::size_t significant = fraction.find_last_not_of('0') + 1;  // 0 when all are zeros
  const int exponent = scale + static_cast<int>(fraction.size() - significant);
  Mantissa mantissa;
  if (!mantissa.Read(number->integerDigits, fraction.substr(0, significant))) return {};
  const std::string_view digits = mantissa.Digits();

  if (digits.empty()) return {true, 0.0};
  if (exponent > 0 && !IsBelowTwoTo127(digits, exponent)) return {};
  // A value of 10^-38 or more is above 2^-128 (about 2.9e-39): the exact
  // test is needed only below that.
  const bool mayUnderflow = static_cast<int>(digits.size()) - 1 + exponent < -38;
  if (exponent < 0 && mayUnderflow && IsBelowTwoToMinus128(digits, -exponent)) return {true, 0.0};

  // The syntax is settled; from_chars only rounds the canonical form correctly.
  char canonical[kTwoTo127.size() + 8];
  char* end = std::copy(digits.begin(), digits.end(), canonical);
  *end++ = 'e';
  end = std::to_chars(end, canonical + sizeof canonical, exponent).ptr;
  double magnitude = 0;
  const auto [parsed, error] = std::from_chars(canonical, end, magnitude);
  if (error != std::errc() || parsed != end) return {};
  return {true, number->negative ? -magnitude : magnitude};
}

}  // namespace kalidrox
