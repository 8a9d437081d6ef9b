#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace kalidrox {

// `value` as JSON text, indented by two blanks per level, with every
// floating-point number in its shortest round-trip form (which nlohmann's own
// output does not always give) and non-finite numbers as null. Arrays of
// plain values, and objects of plain values in an array, stand on one line.
// Bytes that are not UTF-8 in a string become U+FFFD.
std::string JsonText(const nlohmann::ordered_json& value, int indent = 0);

// The same on one line, without blanks.
std::string CompactJsonText(const nlohmann::ordered_json& value);

// Pieces of the same JSON text written straight onto the end of `out`, for
// output made without a document: a string (as the library writes it, bytes
// that are not UTF-8 as U+FFFD) and a floating-point number.
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, double value);

}  // namespace kalidrox
