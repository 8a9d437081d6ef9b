#include "askkey/key_match.h"

#include <algorithm>
#include <cstddef>

namespace kalidrox {

unsigned char UpperCaseAscii(unsigned char typed) {
  return typed >= 'a' && typed <= 'z' ? static_cast<unsigned char>(typed - 'a' + 'A') : typed;
}

int MatchingArgument(std::span<const std::string_view> arguments, unsigned char typed) {
  const char upper = static_cast<char>(UpperCaseAscii(typed));
  const std::size_t answerable =
      std::min(arguments.size(), static_cast<std::size_t>(kLastAnswerablePosition));
  int result = 0;
  // Every argument is looked at, so among equal arguments the last one wins.
  for (std::size_t i = 0; i < answerable; ++i) {
    if (arguments[i].size() == 1 && arguments[i][0] == upper) result = static_cast<int>(i) + 1;
  }
  return result;
}

}  // namespace kalidrox
