#pragma once

#include "platform/calendar_date.h"
#include "shell/program_state.h"

namespace kalidrox {

// Console set-up, the contact switch, the warning about a system date in
// 1980 and the run date stamp.
void StartUp(ProgramState& state, const CalendarDate& today);

}  // namespace kalidrox
