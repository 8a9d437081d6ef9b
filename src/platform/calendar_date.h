/*
 * Holds a date as three plain numbers, all zero until set.
 */
#pragma once

namespace kalidrox {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

}  // namespace kalidrox
