#include "calc/number_text.h"

#include <charconv>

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
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

}  // namespace kalidrox
