#pragma once

#include <span>
#include <string_view>

#include "askkey/key_channel.h"

namespace kalidrox {

// Exit code when the input ends before any permitted character was typed.
inline constexpr int kNoAnswer = 0;

// Reads characters until one of them matches an argument and returns that
// argument's position; every other character is answered with a bell.
// Nothing is read past the matching character.
int AskKey(std::span<const std::string_view> arguments, KeyChannel& channel);

}  // namespace kalidrox
