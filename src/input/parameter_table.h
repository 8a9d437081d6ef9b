#pragma once

#include <array>
#include <string_view>

namespace kalidrox {

inline constexpr int kFieldCount = 27;

// The fixed description of one parameter: its symbol on the form and the
// inclusive range it must lie in.
struct ParameterInfo {
  std::string_view symbol;  // UTF-8, as on the form ("αA")
  double lower;
  double upper;
  bool contactOnly;  // needed only when the path has a contact
};

// The 27 parameters in field-number order (entry 0 is field 1).
inline constexpr std::array<ParameterInfo, kFieldCount> kParameters = {{
    {"dA", 0.001, 0.1, false},
    {"h1", 0.002, 0.5, false},
    {"rA", 1e-8, 5e-7, false},
    {"pA", 10, 500, false},
    {"H", 1e7, 5e9, true},
    {"eA", 0.01, 0.8, false},
    {"αA", 0.001, 0.008, false},
    {"kA", 1, 2, false},
    {"dB", 0.001, 0.1, false},
    {"h2", 0.002, 0.5, false},
    {"rB", 1e-8, 5e-7, false},
    {"pB", 10, 500, false},
    {"eB", 0.01, 0.8, false},
    {"αB", 0.001, 0.008, false},
    {"kB", 1, 2, false},
    {"dC", 0.001, 0.1, false},
    {"rC", 1e-8, 5e-7, false},
    {"pC", 10, 500, false},
    {"eC", 0.01, 0.8, false},
    {"αC", 0.001, 0.008, false},
    {"kC", 1, 2, false},
    {"Tc", 273, 500, false},
    {"Te", 273, 500, false},
    {"I", 1, 4000, false},
    {"h3", 0.002, 0.5, false},
    {"F", 1, 3000, true},
    {"eE", 0.01, 0.8, false},
}};

}  // namespace kalidrox
