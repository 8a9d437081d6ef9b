#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace kalidrox {

// The shortest text that reads back to exactly `value` ("0.1", "1.75e-08",
// "2000"); "nan", "inf" or "-inf" for values that are not finite.
std::string ShortestText(double value);

// The same text added to the end of `out`, without a string of its own.
void AppendShortestText(std::string& out, double value);

// A whole number added to the end of `out` in decimal.
inline void AppendInteger(std::string& out, long long value) {
  char buffer[24];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Numbers added to a text one after another in their shortest form: a
// number with the same bits as the one before is written from that one's
// text (the temperatures of a row are often equal), not worked out again.
class ShortestTexts {
 public:
  explicit ShortestTexts(std::string& out) : out_(out) {}
  void Append(double value);

 private:
  std::string& out_;
  double last_ = 0;
  std::size_t lastStart_ = 0;
  std::size_t lastSize_ = 0;  // 0 before the first number
};

}  // namespace kalidrox
