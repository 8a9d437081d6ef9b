#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kalidrox {

inline constexpr int kFieldCount = 27;

// What kind of quantity a parameter is: the inclusive range its value must
// lie in and the unit it is given in (UTF-8, "-" for a pure number).
struct Quantity {
  double lower;
  double upper;
  std::string_view unit;
};

namespace quantity {
inline constexpr Quantity kDiameter{0.001, 0.1, "m"};
inline constexpr Quantity kDistance{0.002, 0.5, "m"};
inline constexpr Quantity kResistivity{1e-8, 5e-7, "Ωm"};
inline constexpr Quantity kConductivity{10, 500, "W/mK"};
inline constexpr Quantity kHardness{1e7, 5e9, "N/m²"};
inline constexpr Quantity kEmissivity{0.01, 0.8, "-"};
inline constexpr Quantity kResistanceCoefficient{0.001, 0.008, "1/K"};
inline constexpr Quantity kSkinEffect{1, 2, "-"};
inline constexpr Quantity kTemperature{273, 500, "K"};
inline constexpr Quantity kCurrent{1, 4000, "A"};
inline constexpr Quantity kForce{1, 3000, "N"};
}  // namespace quantity

// Whether the parameter must be entered whatever the contact switch says.
enum class Needed : bool { Always, WithContact };

// The fixed description of one parameter.
struct ParameterInfo {
  int number;               // the field number: its identity everywhere
  std::string_view symbol;  // UTF-8, as on the form ("αA")
  Quantity quantity;
  std::string_view meaning;  // in a few words, for messages and help
  Needed needed = Needed::Always;
};

// The 27 parameters in field-number order.
inline constexpr auto kParameters = std::to_array<ParameterInfo>({
    {1, "dA", quantity::kDiameter, "diameter of element A"},
    {2, "h1", quantity::kDistance, "distance from the centre to the end of A"},
    {3, "rA", quantity::kResistivity, "resistivity of A at 293.15 K"},
    {4, "pA", quantity::kConductivity, "thermal conductivity of A"},
    {5, "H", quantity::kHardness, "Brinell hardness of the contact material", Needed::WithContact},
    {6, "eA", quantity::kEmissivity, "emissivity of A"},
    {7, "αA", quantity::kResistanceCoefficient, "temperature coefficient of resistance of A"},
    {8, "kA", quantity::kSkinEffect, "skin-effect coefficient of A"},
    {9, "dB", quantity::kDiameter, "diameter of element B"},
    {10, "h2", quantity::kDistance, "distance from the centre to the end of B"},
    {11, "rB", quantity::kResistivity, "resistivity of B at 293.15 K"},
    {12, "pB", quantity::kConductivity, "thermal conductivity of B"},
    {13, "eB", quantity::kEmissivity, "emissivity of B"},
    {14, "αB", quantity::kResistanceCoefficient, "temperature coefficient of resistance of B"},
    {15, "kB", quantity::kSkinEffect, "skin-effect coefficient of B"},
    {16, "dC", quantity::kDiameter, "diameter of element C"},
    {17, "rC", quantity::kResistivity, "resistivity of C at 293.15 K"},
    {18, "pC", quantity::kConductivity, "thermal conductivity of C"},
    {19, "eC", quantity::kEmissivity, "emissivity of C"},
    {20, "αC", quantity::kResistanceCoefficient, "temperature coefficient of resistance of C"},
    {21, "kC", quantity::kSkinEffect, "skin-effect coefficient of C"},
    {22, "Tc", quantity::kTemperature, "path temperature at its outlet from the chamber"},
    {23, "Te", quantity::kTemperature, "temperature of the condensation screen"},
    {24, "I", quantity::kCurrent, "current of the path"},
    {25, "h3", quantity::kDistance, "distance from the centre to the end of C"},
    {26, "F", quantity::kForce, "pressing force of the contact", Needed::WithContact},
    {27, "eE", quantity::kEmissivity, "emissivity of the screen"},
});
static_assert(kParameters.size() == kFieldCount);

constexpr bool NumbersFollowTheRows() {
  for (std::size_t i = 0; i < kParameters.size(); ++i) {
    if (kParameters[i].number != static_cast<int>(i) + 1) return false;
  }
  return true;
}
static_assert(NumbersFollowTheRows(), "each row's field number is its place in the table");

// The row of a field number, 1-27.
constexpr const ParameterInfo& Parameter(int number) {
  return kParameters[static_cast<std::size_t>(number - 1)];
}

// The field number of a symbol as the table spells it; a symbol the table
// lacks does not compile.
consteval int FieldNumber(std::string_view symbol) {
  for (const ParameterInfo& info : kParameters) {
    if (info.symbol == symbol) return info.number;
  }
  throw "no parameter has this symbol";
}

// Field numbers by symbol, for the code that reads particular fields.
namespace field {
inline constexpr int dA = FieldNumber("dA"), h1 = FieldNumber("h1"), rA = FieldNumber("rA"),
                     pA = FieldNumber("pA"), H = FieldNumber("H"), eA = FieldNumber("eA"),
                     aA = FieldNumber("αA"), kA = FieldNumber("kA");
inline constexpr int dB = FieldNumber("dB"), h2 = FieldNumber("h2"), rB = FieldNumber("rB"),
                     pB = FieldNumber("pB"), eB = FieldNumber("eB"), aB = FieldNumber("αB"),
                     kB = FieldNumber("kB");
inline constexpr int dC = FieldNumber("dC"), rC = FieldNumber("rC"), pC = FieldNumber("pC"),
                     eC = FieldNumber("eC"), aC = FieldNumber("αC"), kC = FieldNumber("kC");
inline constexpr int Tc = FieldNumber("Tc"), Te = FieldNumber("Te"), I = FieldNumber("I"),
                     h3 = FieldNumber("h3"), F = FieldNumber("F"), eE = FieldNumber("eE");
}  // namespace field

}  // namespace kalidrox
