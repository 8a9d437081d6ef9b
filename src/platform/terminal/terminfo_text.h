#pragma once

#include <map>
#include <string>
#include <utility>

namespace kalidrox {

// The current terminal's terminfo capabilities (after setupterm or
// newterm). Padding is left out: today's terminals want none, and written
// as it stands it would show as text.

// A string capability, "" when the terminal has none.
std::string TerminfoText(const char* name);
bool TerminfoFlag(const char* name);
// A numeric capability, -1 when the terminal has none.
int TerminfoNumber(const char* name);

// A parameterised string capability filled in; "" for an empty one.
std::string TerminfoFormat(const std::string& capability, int first, int second = 0);

// A parameterised string capability (cup, ech, ...) that keeps what it was
// filled in to: a picture asks for the same moves and erasures over and
// over, and tiparm works each out from the format again.
class CapabilityFormat {
 public:
  CapabilityFormat() = default;
  explicit CapabilityFormat(std::string format) : format_(std::move(format)) {}
  bool empty() const { return format_.empty(); }
  // TerminfoFormat of the format; the text stays valid as long as this.
  const std::string& Filled(int first, int second = 0) const;

 private:
  std::string format_;
  mutable std::map<std::pair<int, int>, std::string> filled_;
};

}  // namespace kalidrox
