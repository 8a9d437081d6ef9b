#include "calc/run/sensitivity.h"

#include <algorithm>
#include <cmath>

namespace kalidrox {
namespace {

// The two changes of ln x to probe, and the kind of difference they make.
struct DifferencePlan {
  DifferenceKind kind = DifferenceKind::None;
  double first = 0;
  double second = 0;
};

DifferencePlan PlanFor(const VariedInput& input) {
  const double up = std::log(input.upper / input.value);
  const double down = std::log(input.value / input.lower);
  constexpr double h = kSensitivityStep;
  if (up >= h && down >= h) return {DifferenceKind::Central, h, -h};
  if (down >= 2 * h) return {DifferenceKind::Backward, -h, -2 * h};
  if (up >= 2 * h) return {DifferenceKind::Forward, h, 2 * h};
  // A range narrower than the steps (dimensions close together): the room
  // on the wider side, in two halves.
  if (down >= up && down > 0) return {DifferenceKind::Backward, -down / 2, -down};
  if (up > 0) return {DifferenceKind::Forward, up / 2, up};
  return {};
}

// The slope at u0 of the parabola through three points; for u1 and u2
// symmetric about u0 it is the central difference.
double SlopeAt(double u0, double f0, double u1, double f1, double u2, double f2) {
  return f0 * (2 * u0 - u1 - u2) / ((u0 - u1) * (u0 - u2)) +
         f1 * (u0 - u2) / ((u1 - u0) * (u1 - u2)) + f2 * (u0 - u1) / ((u2 - u0) * (u2 - u1));
}

double RankOf(const InputSensitivity& sensitivity) {
  if (!sensitivity.elasticity) return -1;
  return std::max(std::abs(sensitivity.elasticity->maxTemperature),
                  std::abs(sensitivity.elasticity->contactTemperature));
}

InputSensitivity SensitivityOf(const VariedInput& input, const SensitivityTemperatures& base,
                               const SensitivityProbeFunction& probe) {
  InputSensitivity sensitivity;
  sensitivity.field = input.field;
  sensitivity.value = input.value;
  const DifferencePlan plan = PlanFor(input);
  sensitivity.difference = plan.kind;
  if (plan.kind == DifferenceKind::None) return sensitivity;

  const auto probeAt = [&](double step) {
    return probe(input.field, std::clamp(input.value * std::exp(step), input.lower, input.upper));
  };
  const SensitivityProbe first = probeAt(plan.first);
  if (!first.temperatures) {
    sensitivity.failedValue = first.value;
    return sensitivity;
  }
  const SensitivityProbe second = probeAt(plan.second);
  if (!second.temperatures) {
    sensitivity.failedValue = second.value;
    return sensitivity;
  }
  // The slopes use the values the entries took, not the ones asked for.
  const double u0 = std::log(input.value);
  const double u1 = std::log(first.value);
  const double u2 = std::log(second.value);
  sensitivity.step = std::abs(u1 - u0);
  const auto slope = [&](double SensitivityTemperatures::*temperature) {
    return SlopeAt(u0, base.*temperature, u1, (*first.temperatures).*temperature, u2,
                   (*second.temperatures).*temperature);
  };
  sensitivity.elasticity =
      SensitivityTemperatures{slope(&SensitivityTemperatures::maxTemperature),
                              slope(&SensitivityTemperatures::contactTemperature)};
  return sensitivity;
}

}  // namespace

std::vector<InputSensitivity> ComputeSensitivities(const std::vector<VariedInput>& inputs,
                                                   const SensitivityTemperatures& base,
                                                   const SensitivityProbeFunction& probe) {
  std::vector<InputSensitivity> sensitivities;
  for (const VariedInput& input : inputs)
    sensitivities.push_back(SensitivityOf(input, base, probe));
  std::stable_sort(
      sensitivities.begin(), sensitivities.end(),
      [](const InputSensitivity& a, const InputSensitivity& b) { return RankOf(a) > RankOf(b); });
  return sensitivities;
}

}  // namespace kalidrox
