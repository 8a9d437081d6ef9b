/*
 * Turns typed characters into an argument's position, ringing the bell for each one that matches
 * none.
 */
#include "askkey/ask_key.h"

#include "askkey/key_match.h"

namespace kalidrox {

int AskKey(std::span<const std::string_view> arguments, KeyChannel& channel) {
  while (const auto typed = channel.ReadChar()) {
    // Positions start at 1, which leaves 0 to mean no match.
    if (const int position = MatchingArgument(arguments, *typed); position != 0) return position;
    channel.Bell();
  }
  return kNoAnswer;
}

}  // namespace kalidrox
