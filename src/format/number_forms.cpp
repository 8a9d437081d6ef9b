#include "format/number_forms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "format/decimal_digits.h"

namespace kalidrox {
namespace {

// From 2^53 (about 9e15) on, not every whole number is a double: there
// std::to_chars may write a whole number in fixed form with the digits of
// the exact value rather than the shortest ones. Below 10^15 every whole
// number is one.
constexpr int kExactWholeNumbersDigits = 15;

int ExponentLength(int exponent) { return std::abs(exponent) >= 100 ? 3 : 2; }

int ScientificLength(const DecimalDigits& digits) {
  const int count = static_cast<int>(digits.Digits().size());
  return count + (count > 1 ? 1 : 0) + 2 + ExponentLength(digits.Exponent());
}

int FixedLength(const DecimalDigits& digits) {
  const int count = static_cast<int>(digits.Digits().size());
  const int exponent = digits.Exponent();
  if (exponent < 0) return 1 - exponent + count;  // "0." and the zeros before the digits
  return std::max(count, exponent + 1) + (count > exponent + 1 ? 1 : 0);
}

char* WriteScientific(char* out, const DecimalDigits& digits) {
  const std::string_view d = digits.Digits();
  *out++ = d[0];
  if (d.size() > 1) {
    *out++ = '.';
    out = std::copy(d.begin() + 1, d.end(), out);
  }
  const int exponent = digits.Exponent();
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  if (std::abs(exponent) < 10) *out++ = '0';
  return std::to_chars(out, out + 4, std::abs(exponent)).ptr;
}

char* WriteFixed(char* out, const DecimalDigits& digits) {
  const std::string_view d = digits.Digits();
  const int exponent = digits.Exponent();
  if (exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -exponent - 1, '0');
    return std::copy(d.begin(), d.end(), out);
  }
  const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
  if (d.size() <= whole) {
    out = std::copy(d.begin(), d.end(), out);
    return std::fill_n(out, whole - d.size(), '0');
  }
  out = std::copy(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(whole), out);
  *out++ = '.';
  return std::copy(d.begin() + static_cast<std::ptrdiff_t>(whole), d.end(), out);
}

// Whether std::to_chars writes these shortest digits in fixed form (else in
// scientific form), or nullopt where it writes the digits of the exact
// value instead.
std::optional<bool> ShortestIsFixed(const DecimalDigits& digits) {
  const bool fixed = FixedLength(digits) <= ScientificLength(digits);
  if (fixed && digits.Exponent() >= kExactWholeNumbersDigits) return std::nullopt;
  return fixed;
}

bool GeneralIsScientific(const DecimalDigits& digits, int precision) {
  return digits.Exponent() < -4 || digits.Exponent() >= precision;
}

char* WriteSigned(char* out, double value, const DecimalDigits& digits, bool scientific) {
  if (value < 0) *out++ = '-';
  return scientific ? WriteScientific(out, digits) : WriteFixed(out, digits);
}

}  // namespace

NumberForms::NumberForms(double value)
    : value_(value),
      hasDigits_(std::isfinite(value) && value != 0),
      digits_(hasDigits_ ? DecimalDigits::Shortest(std::fabs(value)) : DecimalDigits()) {}

char* NumberForms::WriteShortest(char* first) const {
  const std::optional<bool> fixed = hasDigits_ ? ShortestIsFixed(digits_) : std::nullopt;
  if (!fixed) return std::to_chars(first, first + kNumberFormRoom, value_).ptr;
  return WriteSigned(first, value_, digits_, !*fixed);
}

NumberForms::General NumberForms::WriteGeneral(char* first, int precision) const {
  const std::optional<DecimalDigits> rounded =
      hasDigits_ ? digits_.Rounded(precision) : std::nullopt;
  if (!rounded) {
    const auto general = std::chars_format::general;
    return {std::to_chars(first, first + kNumberFormRoom, value_, general, precision).ptr, false};
  }
  const bool scientific = GeneralIsScientific(*rounded, precision);
  const std::optional<bool> shortestFixed = ShortestIsFixed(*rounded);
  return {WriteSigned(first, value_, *rounded, scientific),
          shortestFixed.has_value() && *shortestFixed != scientific};
}

}  // namespace kalidrox
