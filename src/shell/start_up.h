#pragma once

#include <string>

#include "platform/calendar_date.h"
#include "shell/program_state.h"

namespace kalidrox {

// Console set-up, the contact switch, the warning about a system date in
// 1980 and the run date stamp.
void StartUp(ProgramState& state, const CalendarDate& today);

// YYMMDD from the system date, built once at start-up.
std::string RunDateStamp(const CalendarDate& date);

}  // namespace kalidrox
