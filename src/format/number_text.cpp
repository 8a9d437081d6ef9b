/*
 * Writes doubles in shortest form through NumberForms. ShortestTexts remembers where its last
 * number stands in the output, so that stretch must stay unchanged between calls.
 */
#include "format/number_text.h"

#include <bit>
#include <cstdint>

#include "format/number_forms.h"

namespace kalidrox {

std::string ShortestText(double value) {
  std::string text;
  AppendShortestText(text, value);
  return text;
}

void AppendShortestText(std::string& out, double value) {
  char buffer[kNumberFormRoom];
  out.append(buffer, NumberForms(value).WriteShortest(buffer));
}

void ShortestTexts::Append(double value) {
  const std::size_t start = out_.size();
  // Bits are compared, not values: -0.0 after 0.0 is written anew, and a repeated NaN is still
  // copied.
  if (lastSize_ > 0 && std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(last_)) {
    char copy[kNumberFormRoom];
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
