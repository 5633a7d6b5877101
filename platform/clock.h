// The system's millisecond tick count and the calendar date, with a clock that tests set by hand.
#pragma once
#include <cstdint>

// Milliseconds since the system started, truncated to 32 bits: it wraps about every 49.7 days.
uint32_t ReadTickCount();

struct CalendarDate {
  int year;
  int month;  // 1 to 12
  int day;    // 1 to 31
};
// Today's date in UTC.
CalendarDate ReadUtcDate();

// Tests run the program on a clock of their own: once set, ReadTickCount and ReadUtcDate return
// these values until UseSystemClock.
void SetTestTickCount(uint32_t tick);
void AdvanceTestTickCount(uint32_t milliseconds);
void SetTestDate(CalendarDate date);
void UseSystemClock();
