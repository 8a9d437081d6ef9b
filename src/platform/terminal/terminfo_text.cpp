/*
 * Wraps the terminfo lookups of ncurses so that callers get plain values instead of its special
 * returns: an empty string, false or -1 stands for a capability the terminal lacks. Text is
 * stripped of padding as it is fetched, so formats filled in later carry none either.
 */
#include "platform/terminal/terminfo_text.h"

#include <curses.h>
#include <term.h>

#include <string_view>

namespace kalidrox {
namespace {

// The text without its padding ("$<5>", "$<100/>", "$<2*>").
std::string WithoutPadding(std::string_view text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 2) == "$<") {
      const std::size_t end = text.find_first_not_of("0123456789.*/", i + 2);
      // Only a closed mark is dropped: "a$<5>b" becomes "ab", while "$<5" without its ">" stays as
      // text.
      if (end != std::string_view::npos && text[end] == '>') {
        i = end;
        continue;
      }
    }
    kept += text[i];
  }
  return kept;
}

}  // namespace

std::string TerminfoText(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr returns -1 as a pointer for a name that is no string capability, and null for an
  // absent one.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(value);
}

bool TerminfoFlag(const char* name) { return tigetflag(name) > 0; }

int TerminfoNumber(const char* name) {
  const int value = tigetnum(name);
  return value >= 0 ? value : -1;
}

std::string TerminfoFormat(const std::string& capability, int first, int second) {
  if (capability.empty()) return {};
  const char* filled = tiparm(capability.c_str(), first, second);
  return filled == nullptr ? std::string() : std::string(filled);
}

const std::string& CapabilityFormat::Filled(int first, int second) const {
  // One lookup both finds and inserts. References into a std::map survive later insertions, so
  // texts returned earlier stay valid.
  const auto [place, isNew] = filled_.try_emplace({first, second});
  if (isNew) place->second = TerminfoFormat(format_, first, second);
  return place->second;
}

}  // namespace kalidrox
