/*
 * Turns a hottest temperature above the warning level into one message, worded by which level
 * applies.
 */
#include "calc/run/plausibility.h"

#include "format/number_text.h"

namespace kalidrox {

std::vector<std::string> PlausibilityWarnings(double hottestTemperature, double warnAbove) {
  // Negated so that a NaN, which compares false, also gives no warning.
  if (!(hottestTemperature > warnAbove)) return {};
  if (warnAbove == kHighestPlausibleTemperature) {
    return {
        "the hottest temperature lies above 3700 K, where every metal of a current path has "
        "melted: the result describes no design"};
  }
  return {"the hottest temperature lies above " + ShortestText(warnAbove) +
          " K, the level of --warn-above"};
}

}  // namespace kalidrox
