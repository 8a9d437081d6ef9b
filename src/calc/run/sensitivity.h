#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace kalidrox {

struct SensitivityTemperatures {
  double maxTemperature = 0;
  double contactTemperature = 0;  // 0 without a contact
};

// One computation with one input changed: the value as the entry took it,
// and the temperatures, or none when the computation failed.
struct SensitivityProbe {
  double value = 0;
  std::optional<SensitivityTemperatures> temperatures;
};

// Runs the computation with input `field` set to (an entry text of) `value`
// and every other input as given.
using SensitivityProbeFunction = std::function<SensitivityProbe(int field, double value)>;

// An input to vary: its value and the range it may take with the others
// kept (its accepted range, narrowed by the order of the dimensions).
struct VariedInput {
  int field = 0;
  double value = 0;
  double lower = 0;
  double upper = 0;
};

enum class DifferenceKind {
  Central,
  Backward,  // one-sided, from below: the input is at or near its upper bound
  Forward,   // one-sided, from above: at or near its lower bound
  None,      // the range leaves the input no room to change
};

struct InputSensitivity {
  int field = 0;
  double value = 0;
  DifferenceKind difference = DifferenceKind::None;
  double step = 0;  // the change of ln x of the nearer probe
  // dT / d(ln x) in K, when every computation it needs succeeded.
  std::optional<SensitivityTemperatures> elasticity;
  std::optional<double> failedValue;  // the value whose computation failed
};

// The step in ln x. The solver stops when two passes agree within
// 0.0002 K, so a result lies slightly off the exact fixed point, and that
// offset jumps where the number of passes changes: by 2e-6 to 1e-5 K along
// the current of the worked example, up to 8e-5 K for thin elements whose
// passes converge slowly. A jump between the two probes adds jump / (2 h)
// to the central difference; its truncation adds h^2 / 6 times the third
// derivative in ln x, up to some 700 K in the worked example (dB). With
// h = 0.005 both stay under 0.003 K there, below the 0.01 K shown, and the
// jump part under 0.01 K where the passes converge slowly.
inline constexpr double kSensitivityStep = 0.005;

// dT/d(ln x) of the maximum and the contact temperature for every input, by
// central differences with kSensitivityStep in ln x, one-sided (three
// points, second order) where a bound is nearer than that; ranked by the
// larger of the two magnitudes, the inputs without a figure last.
std::vector<InputSensitivity> ComputeSensitivities(const std::vector<VariedInput>& inputs,
                                                   const SensitivityTemperatures& base,
                                                   const SensitivityProbeFunction& probe);

}  // namespace kalidrox
