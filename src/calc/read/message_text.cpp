/*
 * Makes the pieces that problem messages are built from: quoted input, file names and accepted
 * ranges. Input bytes pass through QuoteForMessage, so a line feed in them appears as \x0A and
 * cannot break a message in two.
 */
#include "calc/read/message_text.h"

#include <algorithm>
#include <cstdio>

#include "format/number_text.h"
#include "input/data_set.h"
#include "platform/utf8.h"

namespace kalidrox {
namespace {

// A bound as it would be typed: 1e-8 rather than 1e-08, 1e7 rather than 1e+07.
std::string BoundText(double bound) {
  std::string text = ShortestText(bound);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::size_t digits = e + 1;
  // "1e+07" loses its plus sign here and its leading zero in the loop below, giving "1e7"; "1e-08"
  // keeps the minus and gives "1e-8". The loop leaves at least one digit.
  if (text[digits] == '+') text.erase(digits, 1);
  if (text[digits] == '-') ++digits;
  while (text[digits] == '0' && digits + 1 < text.size()) text.erase(digits, 1);
  return text;
}

}  // namespace

std::string QuoteForMessage(std::string_view bytes, std::size_t shownBytes) {
  std::string quoted = "\"";
  std::size_t i = 0;
  // The limit counts bytes of the input, not of the quoted text, and is tested between characters,
  // so a multi-byte character that starts before it is shown whole.
  while (i < bytes.size() && i < shownBytes) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(c);
      ++i;
    } else if (c >= 32 && c <= 126) {
      quoted += static_cast<char>(c);
      ++i;
    } else if (std::size_t next = i; c >= 0x80 && DecodeUtf8(bytes, next)) {
      quoted.append(bytes.substr(i, next - i));
      i = next;
    } else {
      // Room for a backslash, "x", two hex digits and the closing null.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      quoted += escape;
      ++i;
    }
  }
  quoted += '"';
  if (i < bytes.size()) quoted += "... (" + std::to_string(bytes.size()) + " bytes)";
  return quoted;
}

std::string FileNameForMessage(const std::string& name) {
  const bool plain =
      !name.empty() && name.size() <= 400 && std::all_of(name.begin(), name.end(), [](char c) {
        // A blank is not plain either, so a name with spaces is quoted and its ends stay visible.
        return c > 32 && c <= 126 && c != '"' && c != '\\';
      });
  return plain ? name : QuoteForMessage(name, 400);
}

std::string RangeText(int field) {
  const Quantity& quantity = Parameter(field).quantity;
  std::string text = BoundText(quantity.lower) + " to " + BoundText(quantity.upper);
  if (const std::string_view unit = quantity.unit; unit != "-") {
    text += ' ';
    text += unit;
  }
  return text;
}

}  // namespace kalidrox
