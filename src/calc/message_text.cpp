/*
 * Makes text from outside fit to stand in a message, and writes the accepted range of a parameter.
 * Quoted text keeps printable ASCII and well-formed UTF-8, and shows other bytes as \xNN, so
 * control characters never reach the terminal from ASCII bytes.
 */
#include "calc/message_text.h"

#include <algorithm>
#include <cstdio>

#include "calc/number_text.h"
#include "input/data_set.h"

namespace kalidrox {
namespace {

// Length of the well-formed UTF-8 sequence of two to four bytes at the start
// of `bytes`, 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII characters, so they count as no lead
  // byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no UTF-16 surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length is compared first; byte(1) would otherwise read past the end of a cut-off sequence.
  if (bytes.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// A bound as it would be typed: 1e-8 rather than 1e-08, 1e7 rather than 1e+07.
std::string BoundText(double bound) {
  std::string text = ShortestText(bound);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::size_t digits = e + 1;
  // "1e+07" becomes "1e07" here and "1e7" in the loop below; "1e-08" keeps its sign and becomes
  // "1e-8". The loop leaves at least one digit.
  if (text[digits] == '+') text.erase(digits, 1);
  if (text[digits] == '-') ++digits;
  while (text[digits] == '0' && digits + 1 < text.size()) text.erase(digits, 1);
  return text;
}

}  // namespace

std::string QuoteForMessage(std::string_view bytes, std::size_t shownBytes) {
  std::string quoted = "\"";
  std::size_t i = 0;
  // The limit is tested only before each character, so a UTF-8 sequence begun below it is shown
  // whole and may pass it by up to three bytes.
  while (i < bytes.size() && i < shownBytes) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(c);
      ++i;
    } else if (c >= 32 && c <= 126) {
      quoted += static_cast<char>(c);
      ++i;
    } else if (const std::size_t length = Utf8SequenceLength(bytes.substr(i)); length > 0) {
      quoted.append(bytes.substr(i, length));
      i += length;
    } else {
      // Room for the backslash, the x, two digits and the closing null.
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
  // A blank also makes a name quoted, so that its ends stay visible in the message.
  const bool plain =
      !name.empty() && name.size() <= 400 && std::all_of(name.begin(), name.end(), [](char c) {
        return c > 32 && c <= 126 && c != '"' && c != '\\';
      });
  return plain ? name : QuoteForMessage(name, 400);
}

std::string RangeText(int field) {
  const Quantity& quantity = Parameter(field).quantity;
  std::string text = BoundText(quantity.lower) + " to " + BoundText(quantity.upper);
  // "-" marks a quantity without a unit.
  if (const std::string_view unit = quantity.unit; unit != "-") {
    text += ' ';
    text += unit;
  }
  return text;
}

}  // namespace kalidrox
