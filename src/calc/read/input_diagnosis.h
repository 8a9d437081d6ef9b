#pragma once

#include "calc/read/calc_input.h"

namespace kalidrox {

// Every reason why CheckDataSet refuses the entries, as messages: each needed
// entry that is missing, not a number or out of range, and the dimensions out
// of order. Empty exactly when CheckDataSet passes, except that a field
// whose entry was refused already is not reported as missing; the check
// itself stays the judge of whether the data are computed.
InputProblems FindInputProblems(const CalcInput& input);

// Why the field's entry text is not a number, in the words FindInputProblems
// uses for it.
InputProblem NotANumberProblem(const CalcInput& input, int field);

}  // namespace kalidrox
