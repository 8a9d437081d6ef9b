#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/read/calc_input.h"
#include "config/configuration_classifier.h"
#include "thermal/result_set.h"
#include "thermal/thermal_solver.h"

namespace kalidrox {

enum class CalcStatus { Computed, InputError, NonFinite, PassCap };

// 0 computed, 2 refused input, 3 overflow or pass cap.
int ExitStatusOf(CalcStatus status);

// "computed", "input error", "overflow", "pass cap".
const char* StatusName(CalcStatus status);

// The status of a run whose solver ended with `outcome`.
CalcStatus StatusOf(SolverOutcome outcome);
// The outcome behind the status of a run the solver ran for (not
// InputError): StatusOf the other way round, for a run kept by its status.
SolverOutcome OutcomeOf(CalcStatus status);

// Why a solver that did not converge gave no results, after `passes` passes.
std::string SolverFailureText(SolverOutcome outcome, long long passes);

// One calculation as KALIDROX does it after the form: the check, the
// conversion, the configuration and the solver.
struct Calculation {
  Calculation() = default;
  // The entries copied in as they are, not over a default data set.
  explicit Calculation(const DataSet& entries) : data(entries) {}

  DataSet data;  // the entries, converted
  DataSetCheck check;
  InputProblems problems;                             // why the input was refused
  std::optional<ConfigurationVariant> configuration;  // once the check passed
  CalcStatus status = CalcStatus::InputError;
  long long passes = 0;
  std::vector<double> passStartTemperatures;  // the Tz each pass started from
  ResultSet results;                          // valid when computed
  std::string failure;                        // what went wrong in the solver
  std::vector<std::string> warnings;          // about a computed result
};

// The hottest point of a computed run: the profile's maximum, or with a
// contact the contact's temperature where that is higher. What a rating
// should be held to.
double HottestTemperature(const ResultSet& results, ContactMode contact);

// The check, the conversion and, once the check has passed, the
// configuration; the status stays InputError until the solver has run.
Calculation PrepareCalculation(const CalcInput& input);

// Runs the solver on data that passed the check. The per-pass temperatures
// are kept only when `recordPasses` is set; a sweep needs only their number.
void SolveCalculation(Calculation& run, bool recordPasses, long long passCap = kPassCap,
                      double warnAbove = kHighestPlausibleTemperature);

// Both of the above; the solver only when the check has passed.
Calculation Calculate(const CalcInput& input, bool recordPasses);

}  // namespace kalidrox
