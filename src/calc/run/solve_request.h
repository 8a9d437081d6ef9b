#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/read/input_problem.h"
#include "input/data_set.h"

namespace kalidrox {

// The temperature a limit is set for.
// Hottest: the larger of the maximum and, with a contact, the contact
// temperature; the one to rate by.
enum class LimitQuantity { Hottest, Max, Contact, Centre };

// "hottest", "max", "contact", "centre": as --limit names them.
const char* LimitQuantityName(LimitQuantity quantity);

// "hottest temperature", "maximum temperature", "contact temperature",
// "centre temperature".
const char* LimitQuantityWords(LimitQuantity quantity);

// --solve SYMBOL --limit QUANTITY=VALUE: the value of SYMBOL at which the
// quantity equals VALUE kelvin.
struct SolveRequest {
  int field = 0;
  LimitQuantity quantity = LimitQuantity::Max;
  double limit = 0;
  std::string limitText;  // VALUE as given
};

struct SolveRequestReading {
  std::optional<SolveRequest> request;
  std::optional<InputProblem> problem;
};

// Reads the arguments of --solve and --limit. The symbol must be one that
// takes part in a computation with `contact`, the limit's value a number by
// the rule of the entries, and a contact limit needs a contact.
SolveRequestReading ReadSolveRequest(std::string_view symbol, std::string_view limit,
                                     ContactMode contact);

}  // namespace kalidrox
