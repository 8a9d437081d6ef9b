#pragma once

#include <string>

#include "platform/calendar_date.h"

namespace kalidrox {

// YYMMDD from the system date, built once at start-up.
std::string RunDateStamp(const CalendarDate& date);

}  // namespace kalidrox
