/*
 * Lays out shortest decimal digits as fixed or scientific text, and hands the values it can't
 * settle that way to std::to_chars. Both public functions strip the sign, get digits and an
 * exponent from DecimalDigits, choose a layout and let one of two writers fill the caller's
 * buffer. The length functions predict what those writers produce, so a change to one side needs
 * the same change in the other. No terminating null is written; the returned end marks the text.
 */
#include "shell/format/number_forms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "shell/format/decimal_digits.h"

namespace kalidrox {
namespace {

// From 2^53 on, not every whole number is a double: there std::to_chars may
// write a whole number in fixed form with the digits of the exact value
// rather than the shortest ones.
constexpr double kExactWholeNumbersEnd = 9007199254740992.0;

// Zero and the values that are not finite, whose texts need no digits.
bool HasDigits(double value) { return std::isfinite(value) && value != 0; }

// At least two digits, as the writer pads: 7 is written "07", 308 as it is.
int ExponentLength(int exponent) { return std::abs(exponent) >= 100 ? 3 : 2; }

// Digits, a point if more than one, "e" and its sign, then the exponent: 1.5e-07 is 2 + 1 + 2 + 2
// = 7.
int ScientificLength(const DecimalDigits& digits) {
  const int count = static_cast<int>(digits.Digits().size());
  return count + (count > 1 ? 1 : 0) + 2 + ExponentLength(digits.Exponent());
}

int FixedLength(const DecimalDigits& digits) {
  const int count = static_cast<int>(digits.Digits().size());
  const int exponent = digits.Exponent();
  if (exponent < 0) return 1 - exponent + count;  // "0." and the zeros before the digits
  // Digits 12 with exponent 3 give 1200, length 4; digits 1234 with exponent 1 give 12.34, length
  // 4 + 1.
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
  // std::to_chars does not pad, so the leading zero is put here.
  if (std::abs(exponent) < 10) *out++ = '0';
  return std::to_chars(out, out + 4, std::abs(exponent)).ptr;
}

char* WriteFixed(char* out, const DecimalDigits& digits) {
  const std::string_view d = digits.Digits();
  const int exponent = digits.Exponent();
  if (exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    // Exponent -3 puts two zeros after the point: digits 15 become 0.0015.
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

char* LibraryShortestForm(char* first, double value) {
  return std::to_chars(first, first + kNumberFormRoom, value).ptr;
}

}  // namespace

char* WriteShortestForm(char* first, double value) {
  if (!HasDigits(value)) return LibraryShortestForm(first, value);
  const DecimalDigits digits = DecimalDigits::Shortest(std::fabs(value));
  // The sign adds one to either form and is left out. 10000 is 5 against 5, so fixed; 100000 is 6
  // against 5, so 1e+05.
  const bool fixed = FixedLength(digits) <= ScientificLength(digits);
  if (fixed && std::fabs(value) >= kExactWholeNumbersEnd) return LibraryShortestForm(first, value);
  char* out = first;
  if (value < 0) *out++ = '-';
  return fixed ? WriteFixed(out, digits) : WriteScientific(out, digits);
}

char* WriteGeneralForm(char* first, double value, int precision) {
  const std::optional<DecimalDigits> digits =
      HasDigits(value) ? DecimalDigits::Shortest(std::fabs(value)).Rounded(precision)
                       : std::nullopt;
  // Empty also when Rounded declines: for a subnormal, or when a lone final 5 is dropped, as in
  // 0.125 at precision 2.
  if (!digits) {
    return std::to_chars(first, first + kNumberFormRoom, value, std::chars_format::general,
                         precision)
        .ptr;
  }
  char* out = first;
  if (value < 0) *out++ = '-';
  // Taken after rounding, which can raise it: 99.9 at precision 2 becomes digit 1 with exponent 2,
  // hence 1e+02.
  const int exponent = digits->Exponent();
  const bool scientific = exponent < -4 || exponent >= precision;
  return scientific ? WriteScientific(out, *digits) : WriteFixed(out, *digits);
}

}  // namespace kalidrox
