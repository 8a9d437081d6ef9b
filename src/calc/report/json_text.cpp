/*
 * Turns an ordered JSON document into text by a recursive walk that appends to a single string
 * owned by the public entry point. Containers are laid out here, strings and floating-point
 * numbers go through the public append functions, and other scalars are left to the library. The
 * append functions need no document, so text built by hand takes the same form as text from a
 * tree.
 */
#include "calc/report/json_text.h"

#include <algorithm>
#include <cmath>

#include "format/number_text.h"

namespace kalidrox {
namespace {

using Json = nlohmann::ordered_json;

bool IsScalar(const Json& value) { return !value.is_object() && !value.is_array(); }

std::string LibraryText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WriteScalar(const Json& value, std::string& out) {
  if (value.is_number_float()) {
    AppendJsonNumber(out, value.get<double>());
  } else if (value.is_string()) {
    AppendJsonString(out, value.get_ref<const std::string&>());
  } else {
    out += LibraryText(value);
  }
}

// Printable ASCII needs no escape but for the quote and the backslash.
bool IsPlainAscii(std::string_view text) {
  // A byte from 0x80 up is negative where char is signed and fails the first test; where char is
  // unsigned it fails the second.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// Arrays of plain values, and objects of plain values inside an array (one
// record of a list), stand on one line.
void Write(const Json& value, int indent, bool pretty, bool inArray, std::string& out) {
  if (IsScalar(value)) {
    WriteScalar(value, out);
    return;
  }
  const bool isObject = value.is_object();
  const char open = isObject ? '{' : '[', close = isObject ? '}' : ']';
  if (value.empty()) {
    out += open;
    out += close;
    return;
  }
  const bool scalarsOnly = std::all_of(value.begin(), value.end(), IsScalar);
  // For {"a":[1,2],"b":[{"c":3}]} the root and b break, while [1, 2] and {"c": 3} stay on one
  // line. A flat object at the root still breaks, as inArray starts out false.
  const bool breakLines = pretty && !(scalarsOnly && (!isObject || inArray));
  const std::string inner = breakLines ? "\n" + std::string(indent + 2, ' ') : "";
  const std::string separator = pretty && !breakLines ? ", " : ",";
  out += open;
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += separator;
    first = false;
    out += inner;
    if (isObject) {
      AppendJsonString(out, it.key());
      out += pretty ? ": " : ":";
    }
    Write(*it, indent + 2, pretty, !isObject, out);
  }
  if (breakLines) out += "\n" + std::string(indent, ' ');
  out += close;
}

}  // namespace

std::string JsonText(const Json& value, int indent) {
  std::string out;
  Write(value, indent, true, false, out);
  return out;
}

std::string CompactJsonText(const Json& value) {
  std::string out;
  Write(value, 0, false, false, out);
  return out;
}

void AppendJsonString(std::string& out, std::string_view text) {
  if (!IsPlainAscii(text)) {
    out += LibraryText(Json(std::string(text)));
    return;
  }
  const auto needsEscape = [](char c) { return c == '"' || c == '\\'; };
  out += '"';
  if (std::none_of(text.begin(), text.end(), needsEscape)) {
    out += text;  // as most are
  } else {
    for (char c : text) {
      if (needsEscape(c)) out += '\\';
      out += c;
    }
  }
  out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
  if (std::isfinite(value)) {
    AppendShortestText(out, value);
  } else {
    out += "null";
  }
}

}  // namespace kalidrox
