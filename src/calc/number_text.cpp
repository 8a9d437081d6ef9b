/*
 * Writes doubles with std::to_chars, whose output does not depend on the locale. ShortestTexts
 * also remembers where the last number stands in its output and copies that text when the same
 * value follows.
 */
#include "calc/number_text.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace kalidrox {
namespace {

// The longest shortest form of a double has 24 characters.
constexpr std::size_t kRoom = 32;

}  // namespace

std::string ShortestText(double value) {
  std::string text;
  AppendShortestText(text, value);
  return text;
}

void AppendShortestText(std::string& out, double value) {
  char buffer[kRoom];
  // The result's error code is not needed, as kRoom exceeds the longest form.
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void ShortestTexts::Append(double value) {
  const std::size_t start = out_.size();
  // Comparing bits keeps 0.0 and -0.0 apart and lets a repeated NaN match.
  if (lastSize_ > 0 && std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(last_)) {
    char copy[kRoom];
    out_.copy(copy, lastSize_, lastStart_);
    out_.append(copy, lastSize_);
  } else {
    AppendShortestText(out_, value);
  }
  last_ = value;
  lastStart_ = start;
  lastSize_ = out_.size() - start;
}

}  // namespace kalidrox
